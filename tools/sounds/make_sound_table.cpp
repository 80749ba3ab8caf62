// Regenerates the game's sound table from the name lists of this folder:
//   make_sound_table [FOLDER, default tools/sounds] > outsrc/audio/sound_table.inc
#include <cstdio>
#include <exception>

#include "tools/sounds/sound_table_gen.h"

int main(int argc, char** argv)
{
    try {
        const std::string table = sound_table_gen::make_sound_table(argc > 1 ? argv[1] : "tools/sounds");
        std::fwrite(table.data(), 1, table.size(), stdout);
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make_sound_table: %s\n", e.what());
        return 1;
    }
}
