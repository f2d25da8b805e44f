#include "fetch/address.h"
#include "fetch/bib_list.h"
#include "fetch/film_name.h"
#include "fetch/url_pattern.h"
#include "splittaking/race_day/start_list.h"

#include <gmock/gmock.h>

namespace kavela::test {
namespace {

using namespace kavela::fetch;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::SizeIs;

FetchRun run(std::int64_t bib, std::vector<std::string> names = {}, std::string category = {},
             std::string phase = {}, std::int64_t number = 0) {
    return {bib, std::move(names), std::move(category), std::move(phase), number};
}

std::string followed(std::string_view base, std::string_view link) {
    const auto address = resolved(parsedAddress(base).value(), link);
    return address ? address->text() : "none";
}

} // namespace

TEST(Addresses, AreReadAsServersSeeThem) {
    const std::vector<std::pair<std::string, std::string>> rows{
        {"https://Films.Example.org", "https://films.example.org/"},
        {" http://example.org:80/a b.mp4 ", "http://example.org/a%20b.mp4"},
        {"https://example.org:8443/x?y=1#z", "https://example.org:8443/x?y=1"},
        {"http://[::1]:8080/a", "http://[::1]:8080/a"},
        {"https://example.org/a/../../b/./c", "https://example.org/b/c"},
        {"https://example.org/\xC4\x8D.mp4", "https://example.org/%C4%8D.mp4"}};
    for (const auto& [text, read] : rows) {
        const auto address = parsedAddress(text);
        ASSERT_TRUE(address) << text;
        EXPECT_EQ(address->text(), read);
    }
}

/// One with a password in it would be shown in the table and kept in the note beside a part.
TEST(Addresses, OfOtherKindsAreNone) {
    for (const char* const text :
         {"https://coach:rapid@example.org/a.mp4", "https://coach@example.org/", "ftp://a/b",
          "file:///etc/passwd", "example.org/a", "https://", "https://exa mple.org/",
          "https://example.org:0/", "https://example.org:70000/"})
        EXPECT_FALSE(parsedAddress(text)) << text;
    // Browsers take a backslash for a slash: the server is the one that stands in front of it.
    EXPECT_EQ(parsedAddress("http://example.org\\@evil.example.com/x")->host, "example.org");
}

TEST(Addresses, OfLinksStartFromTheirPage) {
    constexpr std::string_view Page = "https://example.org/races/troja/list.html?day=1";
    EXPECT_EQ(followed(Page, "014.mp4"), "https://example.org/races/troja/014.mp4");
    EXPECT_EQ(followed(Page, "/014.mp4"), "https://example.org/014.mp4");
    EXPECT_EQ(followed(Page, "../014.mp4"), "https://example.org/races/014.mp4");
    EXPECT_EQ(followed(Page, "../../../../014.mp4"), "https://example.org/014.mp4");
    EXPECT_EQ(followed(Page, "//cdn.example.net/a"), "https://cdn.example.net/a");
    EXPECT_EQ(followed(Page, "?day=2"), "https://example.org/races/troja/list.html?day=2");
    EXPECT_EQ(followed(Page, "http://example.org/a"), "http://example.org/a");
    EXPECT_EQ(followed(Page, "javascript:alert(1)"), "none");
    EXPECT_EQ(followed(Page, "file:///etc/passwd"), "none");
}

TEST(UrlPatterns, AskForWhatARunIs) {
    const UrlPattern pattern("https://example.org/{category}/{phase}/{bib:3}_{run}.mp4?b={bib}");
    ASSERT_EQ(pattern.fault(), std::nullopt);
    EXPECT_EQ(pattern.address(run(14, {}, "K1W", "Semi final", 2))->text(),
              "https://example.org/K1W/Semi%20final/014_2.mp4?b=14");
    EXPECT_EQ(pattern.address(run(1234, {}, "a/../b?", "x", 1))->text(),
              "https://example.org/a%2F..%2Fb%3F/x/1234_1.mp4?b=1234");
    EXPECT_EQ(pattern.lackOf(run(14, {}, "K1W")), "phase");
    EXPECT_EQ(pattern.address(run(14, {}, "K1W")), std::nullopt);
}

TEST(UrlPatterns, SayWhatIsWrong) {
    const std::vector<std::pair<const char*, const char*>> rows{
        {"https://example.org/{bip}.mp4", "{bip} means nothing"},
        {"https://example.org/{bib.mp4", "not closed"},
        {"https://example.org/{bib:0}", "cannot be padded"},
        {"https://example.org/{bib:x}", "cannot be padded"},
        {"https://example.org/{category:2}/{bib}", "cannot be padded"},
        {"https://example.org/{category}.mp4", "asks for no {bib}"},
        {"https://{category}.example.org/{bib}.mp4", "no braces"},
        {"ftp://example.org/{bib}.mp4", "https://"},
        {"https://coach:rapid@example.org/{bib}", "user or password"}};
    for (const auto& [text, fault] : rows) {
        const UrlPattern pattern(text);
        ASSERT_TRUE(pattern.fault()) << text;
        EXPECT_THAT(*pattern.fault(), HasSubstr(fault)) << text;
        EXPECT_EQ(pattern.address(run(1, {}, "K1W")), std::nullopt) << text;
    }
}

TEST(FilmNames, AreThoseThatSplitTakingReads) {
    EXPECT_EQ(filmName("{name} {phase}", run(14, {"Ann Lee"}, "K1W", "Heats")), "Ann Lee Heats");
    EXPECT_EQ(filmName("{bib}_{category} {number}", run(14, {}, "K1W", {}, 2)), "14_K1W 2");
    EXPECT_EQ(filmName("{name} {phase}", run(3, {"Ann Lee", "Eva Roe"}, "", "")),
              "Ann Lee & Eva Roe");
    EXPECT_EQ(filmName("{name} {phase}", run(14)), "bib 14");
}

/// A crew's name comes from a list that anybody may have written.
TEST(FilmNames, LeaveNoFolderAndHideNothing) {
    EXPECT_EQ(filmName("{name}", run(1, {"../../etc/passwd"})), "-..-etc-passwd");
    EXPECT_EQ(filmName("{name}", run(1, {"..."})), "bib 1");
    EXPECT_EQ(filmName("{name}", run(1, {"a\n\tb:c*?\"<>|\\d"})), "a--b-c-------d");
    const std::string longName =
        filmName("{name}", run(1, {std::string(150, 'a') + "\xC5\xA1" + std::string(300, 'b')}));
    EXPECT_LE(longName.size(), LongestFilmName);
    EXPECT_EQ(filmExtension(*parsedAddress("https://e.org/a.MOV?x=.exe")), ".mov");
    EXPECT_EQ(filmExtension(*parsedAddress("https://e.org/film.php")), ".mp4");
}

TEST(BibLists, AreReadByTheirTitles) {
    const BibList list = bibsOfList("Start No.;Last name;First name;Cat;Round\n"
                                    "14;Lee;Ann;K1W;Run 2\n"
                                    ";Roe;Eva;K1W;Heats\n"
                                    "x7;Orr;Ida;C1W;Heats\n"
                                    "14;Lee;Ann;K1W;Run 2\n"
                                    "7;\"Fox \"\"F\"\" Jo\";;C1W;Heats\n");
    EXPECT_THAT(list.runs, ElementsAre(run(14, {"Ann Lee"}, "K1W", "Run 2", 2),
                                       run(7, {"Fox \"F\" Jo"}, "C1W", "Heats")));
    ASSERT_THAT(list.skipped, SizeIs(2));
    EXPECT_EQ(list.skipped[0].line, 3);
    EXPECT_EQ(list.skipped[1].reason, "\"x7\" is no bib.");
}

TEST(BibLists, AndStartListsOfARaceDayKnowTheSameTitles) {
    for (const char* const text : {"Startnummer:;Name;Vorname;Boat class\n12;Novak;Jan;K1M\n",
                                   "No.;Time;Bib;Athletes;Cat.\n1;10:01;12;Jan Novak;K1M\n"}) {
        EXPECT_THAT(bibsOfList(text).runs, ElementsAre(run(12, {"Jan Novak"}, "K1M"))) << text;
        const StartList day = parseStartList(text);
        ASSERT_THAT(day.starts, SizeIs(1)) << text;
        EXPECT_EQ(day.starts[0].bib, 12);
        EXPECT_EQ(day.starts[0].name, "Jan Novak");
        EXPECT_EQ(day.starts[0].cat, "K1M");
    }
}

TEST(BibLists, OfOfficialResultsNeedNoTitles) {
    const BibList list = bibsOfList("pos;b;who;nat;time;pen\n1;9;Ann Lee;CZE;88.1;0\n");
    EXPECT_THAT(list.runs, ElementsAre(run(9, {"Ann Lee"})));
}

/// A run has no bib of its own: the official line of its crew has.
TEST(BibLists, OfASplitFileComeFromItsResults) {
    splittakerdata031 document;
    document.info.resultsCSVdata = {{1, 9, "LEE Ann", "CZE", 88, 0, 88},
                                    {2, 4, "Roe Eva", "CZE", 90, 0, 90}};
    EXPECT_THAT(bibsOfSplitFile(document).runs,
                ElementsAre(run(9, {"LEE Ann"}), run(4, {"Roe Eva"})));
    document.athletes.resize(2);
    document.athletes[0].names = {"Ann Lee"};
    document.athletes[0].cat = "K1W";
    document.athletes[0].phase = "Run 2";
    document.athletes[1].names = {"Ida Orr"};
    const BibList list = bibsOfSplitFile(document);
    EXPECT_THAT(list.runs, ElementsAre(run(9, {"Ann Lee"}, "K1W", "Run 2", 2)));
    EXPECT_THAT(list.skipped, SizeIs(1));
}

} // namespace kavela::test
