[Version] 2.0
# Hz S DB R 50
[Number of Ports] 2
[Two-Port Data Order] 12_21
[Number of Frequencies] 2
[Number of Noise Frequencies] 1
[Reference] 50
50
[Matrix Format] Full
[Begin Information]
[Manufacturer] x
[End Information]
[Network Data]
1e9 -3 10 -30 20 8 30 -2 40
2e9 -3.5 11
 -31 21 7 31 -2.5 41
[Noise Data]
1e9 1.2 0.5 30 0.4
[End]
