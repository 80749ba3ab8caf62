// The game's sound table: the committed rows are what the generator makes from the committed name
// lists, they have the table's shape, and the names the game plays are in it.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "outsrc/audio/sound_table.h"
#include "tools/sounds/sound_table_gen.h"

namespace {

const std::string kSource = TARVOKIN_SOURCE_ROOT;

TEST(SoundTable, CommittedTableIsWhatTheGeneratorMakesFromTheNameLists) {
    std::ifstream in(kSource + "/outsrc/audio/sound_table.inc");
    ASSERT_TRUE(in) << "no committed table";
    std::stringstream committed;
    committed << in.rdbuf();
    EXPECT_EQ(committed.str(), sound_table_gen::make_sound_table(kSource + "/tools/sounds"))
        << "regenerate with: cmake --build <build> --target regenerate_sound_table";
}

TEST(SoundTable, HasTheTableShape) {
    std::span<const SoundRow> rows = game_sounds::rows();
    ASSERT_EQ(rows.size(), 267u);
    int wav = 0, ogg = 0, at_44100 = 0, at_22050 = 0, at_11025 = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE("row " + std::to_string(i) + " " + game_sounds::names()[i]);
        const SoundRow& r = rows[i];
        wav += r.format == 1;
        ogg += r.format == 2;
        at_44100 += r.sample_rate == 44100;
        at_22050 += r.sample_rate == 22050;
        at_11025 += r.sample_rate == 11025;
        EXPECT_TRUE(r.channels == 1 || r.channels == 2);
        EXPECT_EQ(r.reserved, 0);
        EXPECT_EQ(r.length % r.channels, 0u) << "not whole frames";
        if (i > 0) {
            EXPECT_GT(r.length, rows[i - 1].length) << "lengths not ascending";
        }
        if (r.format == 1) {
            EXPECT_EQ(r.size, 44 + 2 * r.length) << "a WAV row's size is its file's";
        }
    }
    EXPECT_EQ(wav, 145);
    EXPECT_EQ(ogg, 122);
    EXPECT_EQ(at_44100, 264);
    EXPECT_EQ(at_22050, 2);
    EXPECT_EQ(at_11025, 1);
    // The longest rows, the ones a preload budget streams, are Ogg Vorbis.
    for (size_t i = 145; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].format, 2) << "row " << i;
    }
}

TEST(SoundTable, NamesAreLowerCaseAndDistinctAndHoldWhatTheGamePlays) {
    std::set<std::string> names;
    for (const char* name : game_sounds::names()) {
        std::string n = name;
        EXPECT_FALSE(n.empty());
        EXPECT_EQ(n, sound_table_gen::lower(n));
        EXPECT_TRUE(names.insert(n).second) << "twice: " << n;
    }
    // Every listed name has a row.
    for (const char* list : {"/tools/sounds/played_names.txt", "/tools/sounds/composed_names.txt"})
        for (const std::string& n : sound_table_gen::read_names(kSource + list))
            EXPECT_TRUE(names.count(n)) << list << ": " << n;
    // The title cards' sounds and music, a jukebox track, names built from a prefix and a digit.
    for (const char* n : {"qelmut", "glitch0", "glitch1", "glitch2", "narling2", "wobbix_shoptheme",
                          "wobbix_shoptheme4(radio)", "narling4", "coin2", "chain1", "rope1", "snowstep2"})
        EXPECT_TRUE(names.count(n)) << n;
    // Names the game builds that the bank must not hold: a laugh with the digit 0, and a prefix.
    for (const char* n : {"narling0", "snowstep", "narling"}) {
        EXPECT_FALSE(names.count(n)) << n;
    }
}

TEST(SoundTableGenerator, FillsShortListsAndRefusesLongOnes) {
    using sound_table_gen::make_rows;
    // Effects first, then the fill names, then the music, each group in byte order.
    auto rows = make_rows({"wobbix_b", "zap", "wobbix_a"}, {"bang", "unplayed01"});
    ASSERT_EQ(rows.size(), 267u);
    EXPECT_EQ(rows[0].name, "bang");
    EXPECT_EQ(rows[1].name, "unplayed01");  // a listed name is not made again
    EXPECT_EQ(rows[2].name, "zap");
    EXPECT_EQ(rows[3].name, "unplayed02");
    EXPECT_EQ(rows[264].name, "unplayed263");
    EXPECT_EQ(rows[265].name, "wobbix_a");
    EXPECT_EQ(rows[266].name, "wobbix_b");
    // Duplicates across the lists count once.
    EXPECT_EQ(make_rows({"zap"}, {"zap"})[1].name, "unplayed01");

    std::vector<std::string> many;
    for (int i = 0; i < 268; ++i) many.push_back("s" + std::to_string(i));
    EXPECT_THROW(make_rows(many, {}), std::runtime_error);
    many.pop_back();
    EXPECT_EQ(make_rows(many, {}).size(), 267u);
}

TEST(SoundTableGenerator, ReadsListsSkippingCommentsAndRefusesQuotes) {
    const std::string path = testing::TempDir() + "names.txt";
    std::ofstream(path) << "# comment\n\nZap\r\nbang \n";
    EXPECT_EQ(sound_table_gen::read_names(path), (std::vector<std::string>{"zap", "bang"}));
    std::ofstream(path) << "say \"hi\"\n";
    EXPECT_THROW(sound_table_gen::read_names(path), std::runtime_error);
    EXPECT_THROW(sound_table_gen::read_names(path + ".missing"), std::runtime_error);
}

}  // namespace
