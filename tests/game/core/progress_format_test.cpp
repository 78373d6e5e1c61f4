/*
 * Checks that progress records survive encoding and decoding, using a stored file, an independent
 * C# program run under Mono, and damaged bytes. Listing writes a record in the plain text which
 * that program prints and reads, so the two sides can be compared without shared code. Input that
 * cannot be decoded must give an empty result.
 */
#include "game/core/progress/progress_format.h"

#include "engine/system/storage.h"
#include "support/engine_test.h"

namespace karn {
namespace {

using ProgressFormat = EngineTest;

std::string Fixture() {
    return ReadWholeFile(KARN_SOURCE_DIR "/tests/game/core/fixtures/written_by_mono.gd").value();
}

/// The way progress_peer.cs lists a record.
std::string Listing(const PlayerProgress& progress) {
    // The two level names take a line each, then each level has a line with its keys after tabs,
    // such as level_01_01, tab, a, tab, b. Names and keys therefore must not contain tabs or line
    // breaks.
    std::string text = Format("{}\n{}\n", progress.lastLevelReached, progress.lastLevelPlayed);
    for (const auto& [level, keys] : progress.bonusCollectables) {
        text += level;
        for (const std::string& key : keys) text += "\t" + key;
        text += "\n";
    }
    return text;
}

TEST_F(ProgressFormat, ReadsAStoredFile) {
    EXPECT_EQ(DecodeProgress(Fixture()),
              (PlayerProgress{"level_03_02",
                              "level_02_03",
                              {{"level_01_01", {"chapter_1_paper_1", "chapter_1_paper_2"}},
                               {"level_02_03", {"chapter_2_päper_光"}}}}));
}

TEST_F(ProgressFormat, AgreesWithAnIndependentSerializerBothWays) {
    const auto run = [this](const std::string& command) {
        return std::system(Format("cd '{}' && {}", host.dataFolder, command).c_str());
    };
    const auto file = [this](std::string_view name) { return Format("{}/{}", host.dataFolder, name); };
    // Needs mcs and mono on the path of the machine that runs the tests.
    ASSERT_EQ(run("mcs -out:Karn.exe '" KARN_SOURCE_DIR "/tests/game/core/progress_peer.cs'"), 0);

    PlayerProgress many{"level_06_02", "level_01_01", {{"a level without papers", {}}}};
    for (int level = 0; level < 300; ++level) {
        // Gives a level between one and seven keys: level 6 gets seven, level 7 one again.
        for (int key = 0; key <= level % 7; ++key)
            many.bonusCollectables[Format("level_{:03}", level)].push_back(Format("paper_{}", key));
    }
    // Covers a long string and text whose length in bytes differs from its number of characters.
    const PlayerProgress unusual{"уровень", std::string(20000, 'x'), {{"水", {"🗝", "é"}}}};

    for (const PlayerProgress& progress : {PlayerProgress{}, many, unusual}) {
        ASSERT_TRUE(ReplaceFile(file("ours"), EncodeProgress(progress)));
        // The program rebuilds the record from its own listing, so theirs contains no bytes copied
        // from ours.
        ASSERT_EQ(run("mono Karn.exe read ours > listing && mono Karn.exe write theirs < listing"), 0);
        EXPECT_EQ(ReadWholeFile(file("listing")), Listing(progress));
        EXPECT_EQ(DecodeProgress(ReadWholeFile(file("theirs")).value()), progress);
        EXPECT_EQ(DecodeProgress(EncodeProgress(progress)), progress);
    }
}

TEST_F(ProgressFormat, RefusesTruncatedAndForeignFiles) {
    std::string bytes = Fixture();
    // Tries each shorter beginning of the file, from nothing at all to one byte less than the
    // whole.
    for (size_t length = 0; length < bytes.size(); ++length)
        ASSERT_FALSE(DecodeProgress(bytes.substr(0, length))) << length;
    // Six letters replace six, so lengths in the file stay right and only the type's name is
    // foreign.
    bytes.replace(bytes.find("PlayerProgress"), 6, "Strang");
    EXPECT_FALSE(DecodeProgress(bytes));
}

TEST_F(ProgressFormat, SurvivesEveryDamagedByte) {
    const std::string sound = Fixture();
    for (size_t place = 0; place < sound.size(); ++place) {
        for (const char damage : {'\x00', '\x09', '\x0e', '\x7f', '\xff'}) {
            std::string bytes = sound;
            bytes[place] = damage;
            if (const auto progress = DecodeProgress(bytes)) {
                // Damage inside a text may still decode. The bound then catches a damaged length
                // or count that would swell the record beyond the file it came from.
                ASSERT_LE(Listing(*progress).size(), sound.size());
            }
        }
    }
}

}  // namespace
}  // namespace karn
