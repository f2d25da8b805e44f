#include "common/temp_folder.h"
#include "share/folder_files.h"
#include "share/share_plan.h"
#include "share/shared_names.h"
#include "share/web_place.h"

#include <gmock/gmock.h>

namespace kavela::test {
namespace {

namespace fs = std::filesystem;
using namespace kavela::share;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Key;
using ::testing::SizeIs;

/// Contents by one letter; 0 for no file. What was known was "a" on both sides.
struct ChangeCase {
    const char* name;
    char here;
    char there;
    bool isKnown;
    Change change;
};

void PrintTo(const ChangeCase& one, std::ostream* out) {
    *out << one.name;
}

class ChangeOf : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(ChangeOf, TwoSidesAndWhatWasKnown) {
    const ChangeCase& one = GetParam();
    const HereFile here{.size = 5, .sha256 = std::string(1, one.here), .modified = 1};
    const ThereFile there{.size = 5, .mark = std::string(1, one.there), .isTag = true};
    const KnownFile known{.mark = "a", .sha256 = "a", .size = 5, .modified = 1};
    EXPECT_EQ(changeOf(one.here ? &here : nullptr, one.there ? &there : nullptr,
                       one.isKnown ? &known : nullptr),
              one.change);
}

INSTANTIATE_TEST_SUITE_P(
    Decisions, ChangeOf,
    ::testing::Values(ChangeCase{"NewHere", 'a', 0, false, Change::NewHere},
                      ChangeCase{"NewThere", 0, 'a', false, Change::NewThere},
                      ChangeCase{"StateLost", 'a', 'a', false, Change::BothSides},
                      ChangeCase{"Unchanged", 'a', 'a', true, Change::None},
                      ChangeCase{"ChangedHere", 'b', 'a', true, Change::ChangedHere},
                      ChangeCase{"ChangedThere", 'a', 'b', true, Change::ChangedThere},
                      ChangeCase{"ChangedOnBoth", 'b', 'c', true, Change::BothSides},
                      ChangeCase{"DeletedHere", 0, 'a', true, Change::DeletedHere},
                      ChangeCase{"DeletedThere", 'a', 0, true, Change::DeletedThere},
                      ChangeCase{"DeletedHereChangedThere", 0, 'b', true, Change::NewThere},
                      ChangeCase{"DeletedThereChangedHere", 'b', 0, true, Change::NewHere},
                      ChangeCase{"Gone", 0, 0, true, Change::Gone}),
    [](const auto& one) { return std::string(one.param.name); });

TEST(SharePlan, WithoutMarksNothingPassesForUnchangedOnTheServer) {
    const KnownFile known{.mark = "", .sha256 = "a", .size = 5, .modified = 1};
    const HereFile same{.size = 5, .modified = 1};
    const HereFile changed{.size = 6, .modified = 2};
    const ThereFile there{.size = 5};
    EXPECT_EQ(changeOf(&same, &there, &known), Change::BothSides);
    EXPECT_EQ(changeOf(&changed, &there, &known), Change::BothSides);
    EXPECT_EQ(changeOf(nullptr, &there, &known), Change::NewThere) << "never a deletion";
}

TEST(SharePlan, ATouchedFileIsReadAndFoundToBeTheSame) {
    const KnownFile known{.mark = "a", .sha256 = "a", .size = 5, .modified = 1};
    const ThereFile there{.size = 5, .mark = "a", .isTag = true};
    HereFile touched{.size = 5, .modified = 99};
    EXPECT_TRUE(needsHash(touched, &there, &known));
    touched.sha256 = "a";
    EXPECT_EQ(changeOf(&touched, &there, &known), Change::None);
    EXPECT_FALSE(needsHash({.size = 6, .modified = 99}, &there, &known)) << "another length";
    EXPECT_FALSE(needsHash({.size = 5, .modified = 1}, &there, &known));
    EXPECT_FALSE(needsHash(touched, nullptr, nullptr)) << "new: read when it is sent";
    const ThereFile summed{.size = 5, .mark = "z", .isTag = true, .sha256 = "a"};
    EXPECT_TRUE(needsHash(touched, &summed, nullptr));
    EXPECT_EQ(changeOf(&touched, &summed, nullptr), Change::Agree);
}

TEST(SharedNames, LeadNowhereElse) {
    for (const char* name : {"", ".", "..", "a/b", "..\\b", "a\nb", "a\x7F", "\xFF", "a\u202Eb"})
        EXPECT_TRUE(faultOfName(name)) << name;
    EXPECT_TRUE(faultOfName(std::string(201, 'a')));
    EXPECT_TRUE(faultOfName(std::string_view("a\0b", 3)));
    for (const char* name : {"a", "...a", "Jana Nováková K1W.mp4", "a:b", "CON"})
        EXPECT_FALSE(faultOfName(name)) << name;
    for (const char* name : {"CON", "con.kvx", "lpt1", "a:b", "end.", "end "})
        EXPECT_FALSE(windowsNote(name).empty()) << name;
    for (const char* name : {"console.kvx", "com0", "race.kvx"})
        EXPECT_TRUE(windowsNote(name).empty()) << name;
}

TEST(SharedNames, OfConflictsAreFree) {
    using namespace std::chrono;
    const year_month_day date = 2026y / May / 2;
    const auto none = [](const std::string&) { return false; };
    EXPECT_EQ(conflictName("a.b/Race.kvx", "LAP/TOP", date, none),
              "a.b/Race (from LAP-TOP, 2026-05-02).kvx");
    EXPECT_EQ(conflictName("a.b/Race", "PC", date, none), "a.b/Race (from PC, 2026-05-02)");
    int asked = 0;
    EXPECT_EQ(conflictName("R.kvx", "PC", date, [&](const std::string&) { return ++asked < 3; }),
              "R (from PC, 2026-05-02 3).kvx");
}

TEST(SharePlaces, AreSafeOnes) {
    for (const char* address : {"https://cloud.example.org/dav/", "http://127.0.0.1:8080/a",
                                "http://localhost/", "http://[::1]:80/"})
        EXPECT_FALSE(faultOfPlace(address)) << address;
    for (const char* address :
         {"", "cloud.example.org", "http://cloud.example.org/", "http://127.example.org/",
          "https://coach:word@example.org/", "ftp://example.org/", "http://localhost.evil.org/"})
        EXPECT_TRUE(faultOfPlace(address)) << address;
    const fetch::Address folder = folderAt("https://a.org/d?x=1");
    EXPECT_EQ(folder.text(), "https://a.org/d/");
    EXPECT_EQ(fileAt(folder, "Čunovo/a b?#%.kvx").text(),
              "https://a.org/d/%C4%8Cunovo/a%20b%3F%23%25.kvx");
    EXPECT_EQ(folderAt(folder, "x").text(), "https://a.org/d/x/");
}

TEST(FolderFiles, LeaveOutWhatLeadsOutAndSayIt) {
    const TempFolder other;
    const TempFolder folder;
    fs::create_directories(folder.path() / "a");
    (void)folder.add("a/race.kvx", "1");
    (void)folder.add(".hidden", "1");
    (void)folder.add("film.mp4.part", "1");
    (void)folder.add("bad\nname", "1");
    fs::create_directory_symlink(other.path(), folder.path() / "out");
    fs::create_directory_symlink("..", folder.path() / "a" / "circle");
    const FolderFiles found = filesIn(folder.path(), {});
    EXPECT_THAT(found.files, ElementsAre(Key("a/race.kvx")));
    EXPECT_THAT(found.leftOut, SizeIs(3));
    EXPECT_EQ(placeIn(folder.path(), "out/x"), std::nullopt);
    EXPECT_EQ(placeIn(folder.path(), "../x"), std::nullopt);
    EXPECT_EQ(placeIn(folder.path(), "a/b/x"), folder.path() / "a/b/x");
}

TEST(ShareStates, ThatAreDamagedOrOfAnotherPlaceTellNothing) {
    const TempFolder folder;
    const SharedPlace place{"/films", "https://a.org/d/"};
    const fs::path path = statePath(folder.path() / "new", place);
    writeState(path, place, {{"a", {"\"1\"", "ab", 5, 7}}});
    const KnownFiles known = readState(path, place);
    ASSERT_THAT(known, ElementsAre(Key("a")));
    EXPECT_EQ(known.at("a").mark, "\"1\"");
    EXPECT_EQ(known.at("a").modified, 7);
    EXPECT_THAT(readState(path, {"/films", "https://b.org/d/"}), IsEmpty());
    const std::string whole = contentOf(path);
    for (const std::size_t length : {std::size_t(0), whole.size() / 2, whole.size() - 1}) {
        std::ofstream(path, std::ios::binary) << whole.substr(0, length);
        EXPECT_THAT(readState(path, place), IsEmpty()) << length;
    }
}

} // namespace
} // namespace kavela::test
