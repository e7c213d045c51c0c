// Renders every sound recipe of an audio folder into WAV files, so the game reads
// its clips at start instead of synthesising them.
//   bakeaudio AUDIO_FOLDER OUT_FOLDER
#include <cstdio>
#include <string>

#include "engine/audio/SoundBank.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: bakeaudio AUDIO_FOLDER OUT_FOLDER\n");
        return 2;
    }
    const engine::SoundBank bank = engine::SoundBank::Load(argv[1]);
    for (const std::string& problem : bank.Errors()) std::fprintf(stderr, "bakeaudio: %s\n", problem.c_str());
    std::string error;
    if (!bank.Errors().empty() || !bank.Bake(argv[2], error)) {
        if (!error.empty()) std::fprintf(stderr, "bakeaudio: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
