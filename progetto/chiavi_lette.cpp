/*
 * Reads a JSON text in one streaming pass and keeps only the values whose dotted full name is in a
 * given set, building no tree for the rest. The key handler sets destinazione_ when the coming
 * value is wanted, Metti stores the value there and clears it, and saltati_ counts the nesting
 * inside whatever is skipped. LeggiChiavi returns either what was kept or the offset of the byte
 * where parsing stopped.
 */
#include "progetto/chiavi_lette.h"

#include <utility>
#include <vector>

namespace file_progetto {

namespace {

using Json = nlohmann::json;

class Lettore final : public nlohmann::json_sax<Json> {
public:
    explicit Lettore(const std::set<std::string, std::less<>>& nomi) : nomi_(nomi) {}

    bool null() override { return Metti(nullptr); }
    bool boolean(bool v) override { return Metti(v); }
    bool number_integer(number_integer_t v) override { return Metti(v); }
    bool number_unsigned(number_unsigned_t v) override { return Metti(v); }
    bool number_float(number_float_t v, const string_t&) override { return Metti(v); }
    bool string(string_t& v) override { return Metti(std::move(v)); }
    bool binary(binary_t&) override { return true; }  // JSON text has none

    bool start_object(std::size_t) override
    {
        // An object is entered only if its own name is wanted. The name must be pushed before
        // Metti clears destinazione_; the empty object stored under it records that the key was
        // present.
        if (saltati_ > 0 || !destinazione_) {
            ++saltati_;
        } else {
            aperti_.push_back(*destinazione_);
            Metti(Json::object());
        }
        return true;
    }

    bool key(string_t& nome) override
    {
        if (saltati_ > 0) {
            return true;
        }
        // A dot in a key would pass it off as a deeper one.
        const std::string& dentro = aperti_.back();
        // Inside the open object "campi", the key "f" becomes "campi.f", the form in which it is
        // looked up in nomi_.
        std::string completo = dentro.empty() ? nome : dentro + "." + nome;
        const bool nota = nome.find('.') == std::string::npos && nomi_.contains(completo);
        destinazione_.reset();
        // A repeated key keeps its first value, and Doppia holds the first name found repeated.
        // With destinazione_ left empty, the second value is skipped whole, even if it is an
        // object.
        if (nota && lette_.Valori.contains(completo)) {
            if (!lette_.Doppia) {
                lette_.Doppia = std::move(completo);
            }
        } else if (nota) {
            destinazione_ = std::move(completo);
        }
        return true;
    }

    bool end_object() override
    {
        if (saltati_ > 0) {
            --saltati_;
        } else {
            aperti_.pop_back();
            destinazione_.reset();
        }
        return true;
    }

    bool start_array(std::size_t) override
    {
        // A wanted array is kept only as an empty placeholder. Metti has to run before the depth
        // rises, since it stores nothing while saltati_ is above 0.
        if (saltati_ == 0) {
            Metti(Json::array());
        }
        ++saltati_;
        return true;
    }

    bool end_array() override
    {
        --saltati_;
        return true;
    }

    bool parse_error(std::size_t byte, const std::string&, const nlohmann::detail::exception&) override
    {
        byteErrore_ = byte;
        return false;
    }

    ChiaviLette Lette() && { return std::move(lette_); }
    std::size_t ByteErrore() const { return byteErrore_; }

private:
    bool Metti(Json valore)
    {
        if (saltati_ == 0 && destinazione_) {
            lette_.Valori.emplace(*destinazione_, std::move(valore));
            destinazione_.reset();
        }
        return true;
    }

    // Held by reference, so the set must outlive the reader.
    const std::set<std::string, std::less<>>& nomi_;
    ChiaviLette lette_;
    std::vector<std::string> aperti_;                   // the full names of the open objects kept
    std::optional<std::string> destinazione_{""};      // where the next value goes; the text itself at first
    std::size_t saltati_ = 0;                           // depth inside what is skipped
    std::size_t byteErrore_ = 0;
};

}  // namespace

LetturaJson LeggiChiavi(std::string_view testo, const std::set<std::string, std::less<>>& nomi)
{
    Lettore lettore(nomi);
    if (!Json::sax_parse(testo.begin(), testo.end(), &lettore)) {
        // The parser counts from 1 the byte it stopped at.
        const std::size_t byte = lettore.ByteErrore();
        return {.Lette = std::nullopt, .ByteErrore = byte > 0 ? byte - 1 : 0};
    }
    return {.Lette = std::move(lettore).Lette(), .ByteErrore = 0};
}

}  // namespace file_progetto
