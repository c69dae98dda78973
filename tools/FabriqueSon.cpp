// Makes the default entry sound: a two-tone chime as a 16-bit mono PCM wave file.
// Usage: zq_fabrique_son <file>; an existing file is left alone.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <vector>

namespace {

// Writes v low byte first, the little-endian order of every wave header field.
void Ecrit16(std::ofstream& f, std::uint16_t v) {
    const char o[2] = {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)};
    f.write(o, 2);
}

void Ecrit32(std::ofstream& f, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) f.put(static_cast<char>((v >> (8 * i)) & 0xFF));
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: zq_fabrique_son <file.wav>\n");
        return 2;
    }
    const std::filesystem::path chemin = argv[1];
    // An existing file is left as it is and counts as success.
    if (std::filesystem::exists(chemin)) return 0;

    constexpr std::uint32_t frequence = 22050;
    std::vector<std::int16_t> echantillons;
    // "Ding" then "dong", each fading out.
    for (const double note : {880.0, 659.25}) {
        // Each note lasts 0.45 s: 22050 × 0.45 = 9922.5, truncated to 9922 samples, so 19844
        // samples in all.
        const auto n = static_cast<std::size_t>(frequence * 0.45);
        for (std::size_t i = 0; i < n; ++i) {
            const double t = static_cast<double>(i) / frequence;
            // Fades as exp(−5t); by the end of a note (t ≈ 0.45) the level is about 0.105 of its
            // start.
            const double enveloppe = std::exp(-5.0 * t);
            const double v = std::sin(2.0 * std::numbers::pi * note * t) * enveloppe * 0.6;
            // The 0.6 peak keeps v × 32767 well inside the int16 range.
            echantillons.push_back(static_cast<std::int16_t>(v * 32767));
        }
    }
    const auto octets = static_cast<std::uint32_t>(echantillons.size() * 2);

    const std::filesystem::path temporaire = chemin.string() + ".tmp";
    {
        std::ofstream f(temporaire, std::ios::binary | std::ios::trunc);
        f.write("RIFF", 4);
        // The RIFF size counts everything after this field: 36 header bytes plus the data.
        Ecrit32(f, 36 + octets);
        f.write("WAVEfmt ", 8);
        Ecrit32(f, 16);
        Ecrit16(f, 1); // PCM
        Ecrit16(f, 1); // mono
        Ecrit32(f, frequence);
        // Byte rate is frequency × 2 bytes per mono 16-bit frame; block align 2 follows.
        Ecrit32(f, frequence * 2);
        Ecrit16(f, 2);
        Ecrit16(f, 16);
        f.write("data", 4);
        Ecrit32(f, octets);
        // The cast keeps the two's-complement bits of negative samples.
        for (const auto e : echantillons) Ecrit16(f, static_cast<std::uint16_t>(e));
        if (!f) {
            std::fprintf(stderr, "cannot write %s\n", temporaire.c_str());
            return 1;
        }
    }
    // The stream closed at the end of the block, so the file only takes its final name once fully
    // written.
    std::filesystem::rename(temporaire, chemin);
    return 0;
}
