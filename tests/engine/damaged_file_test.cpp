/*
 * Cuts content files short at several lengths and checks that loading them fails with an error
 * that starts with the file's name.
 */
#include "engine/audio/audio_clip.h"
#include "engine/canvas/font.h"
#include "engine/content/library.h"
#include "engine/graphics/picture.h"
#include "support/engine_test.h"

namespace karn {
namespace {

class DamagedFileTest : public EngineTest {
protected:
    template <class T>
    void ExpectRefusedWhereverCut(std::string_view path) {
        const std::string whole =
            Service<Library>().ReadFile(Format("{}/{}{}", T::kFolder, path, T::kExtension));
        const std::string file = Format("{}/cut{}", T::kFolder, T::kExtension);
        // The lengths cover an empty file, two cuts near the start, one halfway and one just
        // before the end. The file must have at least 10 bytes, as the subtraction is unsigned.
        for (const size_t length : {size_t{0}, size_t{6}, size_t{40}, whole.size() / 2, whole.size() - 10}) {
            Provide(file, whole.substr(0, length));
            EXPECT_THAT([] { Load<T>("cut"); },
                        testing::ThrowsMessage<ContentError>(testing::StartsWith(file)))
                << length;
        }
        // Loading the whole file under the same name shows that the cut caused the refusals, and
        // that a failed load is not remembered.
        Provide(file, whole);
        EXPECT_NO_THROW(Load<T>("cut"));
    }
};

TEST_F(DamagedFileTest, AFileThatIsCutShortIsRefusedByName) {
    ExpectRefusedWhereverCut<Picture>("dialog/question");
    ExpectRefusedWhereverCut<AudioClip>("ambience/mine");
    ExpectRefusedWhereverCut<Font>("regular");
}

}  // namespace
}  // namespace karn
