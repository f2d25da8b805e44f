#include "common/temp_folder.h"
#include "fetch/fetch_plan.h"
#include "fetch/fetch_source.h"
#include "fetch/resume_rules.h"

#include <gmock/gmock.h>

namespace kavela::test {
namespace {

using namespace kavela::fetch;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::SizeIs;
using Step = AnswerPlan::Step;
using State = PlannedFilm::State;
using std::chrono::seconds;

const Address Film = parsedAddress("https://example.org/014.mp4").value();
constexpr std::int64_t Now = 784'111'777; ///< Sun, 06 Nov 1994 08:49:37 GMT

HeldPart held(std::string validator, std::int64_t size = 1'000) {
    return {400, {Film.text(), std::move(validator), size}};
}

struct AnswerCase {
    const char* name;
    HeldPart part;
    bool wasRest;
    AnswerHead head;
    Step step;
};

PlanRules rules(std::set<std::string> sites = {}) {
    return {"{name} {phase}", "example.org", std::move(sites),
            [](const std::string& name) { return name == "Ida Orr Heats.mp4"; }};
}

FetchRun heat(std::int64_t bib, std::string name, std::string phase = "Heats") {
    return {bib, {std::move(name)}, "K1W", std::move(phase), 0};
}

ListedFilm listed(const std::string& link, std::optional<std::int64_t> size = {}) {
    const Address address = resolved(Film, link).value();
    return {address, address.lastName(), size, false};
}

} // namespace

/// A film whose two halves are of two states plays wrong, and nobody sees why.
TEST(ResumeRules, PutOnlyBytesOfOneStateTogether) {
    const std::string rest = "bytes 400-999/1000";
    const std::vector<AnswerCase> rows{
        {"rest",
         held("\"a\""),
         true,
         {.status = 206, .contentRange = rest, .etag = "\"a\""},
         Step::Append},
        {"rest without a tag",
         held("\"a\""),
         true,
         {.status = 206, .contentRange = rest},
         Step::Append},
        {"rest of another state",
         held("\"a\""),
         true,
         {.status = 206, .contentRange = rest, .etag = "\"b\""},
         Step::AskWhole},
        {"rest of a later date",
         held("Mon"),
         true,
         {.status = 206, .contentRange = rest, .lastModified = "Tue"},
         Step::AskWhole},
        {"rest from elsewhere",
         held("\"a\""),
         true,
         {.status = 206, .contentRange = "bytes 0-999/1000", .etag = "\"a\""},
         Step::AskWhole},
        {"rest of another size",
         held("\"a\""),
         true,
         {.status = 206, .contentRange = "bytes 400-1999/2000"},
         Step::AskWhole},
        {"rest without a place", held("\"a\""), true, {.status = 206}, Step::AskWhole},
        {"rest that nobody asked for",
         {},
         false,
         {.status = 206, .contentRange = rest},
         Step::AskWhole},
        {"ranges ignored", held("\"a\""), true, {.status = 200, .etag = "\"a\""}, Step::Start},
        {"no such range", held("\"a\""), true, {.status = 416}, Step::AskWhole},
        {"no such range of nothing", {}, false, {.status = 416}, Step::Refuse},
        {"packed", {}, false, {.status = 200, .contentEncoding = "gzip"}, Step::Refuse},
        {"not there", {}, false, {.status = 404}, Step::NotThere},
        {"forbidden", {}, false, {.status = 403}, Step::Refuse},
        {"busy", {}, false, {.status = 503}, Step::Wait},
        {"too many", {}, false, {.status = 429, .retryAfter = "7"}, Step::Wait},
        {"strange", {}, false, {.status = 204}, Step::Refuse}};
    for (const AnswerCase& row : rows) {
        const AnswerPlan plan = planOfAnswer(row.part, row.wasRest, Film, row.head, Now);
        EXPECT_EQ(static_cast<int>(plan.step), static_cast<int>(row.step)) << row.name;
        const bool isTaken = row.step == Step::Append || row.step == Step::Start;
        EXPECT_EQ(plan.reason.empty(), isTaken) << row.name;
    }
}

TEST(ResumeRules, AskForTheRestOnlyWhereItCanBelong) {
    const auto question = restQuestion(held("\"a\""), Film);
    ASSERT_TRUE(question);
    EXPECT_EQ(question->range, "bytes=400-");
    EXPECT_EQ(question->ifRange, "\"a\"");
    EXPECT_FALSE(restQuestion(held(""), Film));
    EXPECT_FALSE(restQuestion(held("\"a\"", 400), Film));
    EXPECT_FALSE(restQuestion(held("\"a\""), *parsedAddress("https://example.org/015.mp4")));
    EXPECT_FALSE(restQuestion({}, Film));
}

TEST(ResumeRules, NoteTheStrongestThatAServerTells) {
    const auto noted = [](AnswerHead head) {
        head.status = 200;
        return planOfAnswer({}, false, Film, head, Now).note;
    };
    EXPECT_EQ(noted({.contentLength = "1000", .etag = "\"a\"", .lastModified = "Mon"}),
              (filmpart001{Film.text(), "\"a\"", 1'000}));
    EXPECT_EQ(noted({.lastModified = "Mon"}).validator, "Mon");
    EXPECT_EQ(noted({.etag = "W/\"a\"", .lastModified = "Mon"}).validator, "");
    EXPECT_EQ(noted({.contentLength = "-5"}).size, 0);
}

TEST(ResumeRules, ReadHeadersStrictly) {
    EXPECT_EQ(parsedContentRange("bytes 100-199/500"), (ContentRange{100, 199, 500}));
    EXPECT_EQ(parsedContentRange("bytes 0-0/*"), (ContentRange{0, 0, std::nullopt}));
    for (const char* const text :
         {"", "bytes", "bytes 5-4/10", "bytes 0-9/9", "bytes 0-9/9x", "items 0-9/10",
          "bytes -1-9/10", "bytes */10", "bytes 99999999999999999999-1/2"})
        EXPECT_EQ(parsedContentRange(text), std::nullopt) << text;
    EXPECT_EQ(parsedRetryAfter("120", Now), seconds(120));
    EXPECT_EQ(parsedRetryAfter("Sun, 06 Nov 1994 08:50:07 GMT", Now), seconds(30));
    EXPECT_EQ(parsedRetryAfter("Sun, 06 Nov 1994 08:49:07 GMT", Now), std::nullopt);
    for (const char* const text : {"", "-1", "soon", "Sun, 99 Nov 1994 08:50:07 GMT",
                                   "Sun, 06 Nov 1994 08:50 GMT", "Sun, 06 Xxx 1994 08:50:07 GMT"})
        EXPECT_EQ(parsedRetryAfter(text, Now), std::nullopt) << text;
}

TEST(ResumeRules, WaitAsLongAsAServerWishesAndNoFilmForEver) {
    EXPECT_EQ(waitBeforeTry(1, {}), seconds(1));
    EXPECT_EQ(waitBeforeTry(1, seconds(20)), seconds(20));
    EXPECT_EQ(waitBeforeTry(4, seconds(2)), seconds(30));
    EXPECT_EQ(waitBeforeTry(5, {}), std::nullopt);
    EXPECT_EQ(waitBeforeTry(1, seconds(3'600)), std::nullopt);
}

TEST(ResumeRules, FollowARedirectOnlyToWhereItMayLead) {
    const auto isTicked = [](const std::string& site) {
        return site == "example.org" || site == "cdn.example.net";
    };
    const auto plan = [&](std::string_view location, int followed = 0) {
        return planOfRedirect(Film, location, followed, isTicked);
    };
    EXPECT_EQ(plan("/x.mp4").address->text(), "https://example.org/x.mp4");
    EXPECT_TRUE(plan("https://cdn.example.net/x").address);
    EXPECT_THAT(plan("http://example.org/014.mp4").reason, HasSubstr("from https to http"));
    EXPECT_EQ(plan("https://evil.example.com/x").otherSite, "evil.example.com");
    EXPECT_FALSE(plan("https://example.org:8443/x").address);
    EXPECT_FALSE(plan("file:///etc/passwd").address);
    EXPECT_FALSE(plan("").address);
    EXPECT_THAT(plan("/x", MostRedirects).reason, HasSubstr("circle"));
}

TEST(Checksums, AreReadOfHeadersAndOfFilesBeside) {
    const std::string empty = "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855";
    EXPECT_EQ(sha256OfDigest("md5=:AA==:, sha-256=:47DEQpj8HBSa+/TImW+5JCeuQeRkm5NMpJWZG3hSuFU=:"),
              empty);
    EXPECT_EQ(sha256OfDigest("sha-256=:47DEQpj8:"), "");
    EXPECT_EQ(sha256OfFile("E3B0C44298FC1C149AFBF4C8996FB92427AE41E4649B934CA495991B7852B855 "
                           " 014.mp4\n"),
              empty);
    EXPECT_EQ(sha256OfFile("<html>no</html>"), "");
}

TEST(FetchPlans, TellOfEveryRunWhatWouldHappen) {
    const std::vector<FetchRun> runs{heat(14, "Ann Lee"), heat(7, "Ida Orr"), heat(9, "Eva Roe"),
                                     heat(21, "Jo Fox"), heat(14, "Ann Lee", "Final")};
    const std::vector<PlannedFilm> plan = planByListing(
        {listed("014_heats.mp4", 100), listed("014_final.mp4"), listed("7.mp4"),
         listed("https://cdn.example.net/009.mp4"), listed("https://cdn.example.net/9b 9.mp4")},
        runs, rules());
    ASSERT_THAT(plan, SizeIs(6));
    EXPECT_EQ(plan[0].name, "Ann Lee Heats.mp4");
    EXPECT_EQ(plan[0].address.lastName(), "014_heats.mp4");
    EXPECT_EQ(plan[0].state, State::Wanted);
    EXPECT_EQ(plan[1].state, State::AlreadyThere);
    EXPECT_EQ(plan[2].state, State::OtherSite);
    EXPECT_EQ(plan[3].name, "Eva Roe Heats 2.mp4");
    EXPECT_EQ(plan[4].state, State::NoFilm);
    EXPECT_EQ(plan[5].name, "Ann Lee Final.mp4");
    EXPECT_EQ(plan[5].address.lastName(), "014_final.mp4");
    EXPECT_THAT(otherSites(plan, "example.org"), ElementsAre("cdn.example.net"));
}

/// Nobody's film is fetched as somebody else's without being asked.
TEST(FetchPlans, DoubtAFilmThatMayBeOfSeveral) {
    const std::vector<PlannedFilm> plan =
        planByListing({listed("14_21.mp4")}, {heat(14, "Ann Lee"), heat(21, "Jo Fox")}, rules());
    ASSERT_THAT(plan, SizeIs(2));
    EXPECT_EQ(plan[0].state, State::Doubtful);
    EXPECT_THAT(plan[0].note, HasSubstr("21"));
    EXPECT_EQ(plan[1].state, State::Doubtful);
}

TEST(FetchPlans, BringNoMoreThanAJobMay) {
    const std::int64_t large = MostJobBytes / 2 + 1;
    const std::vector<PlannedFilm> plan =
        planByListing({listed("14.mp4", large), listed("21.mp4", large), listed("22.mp4", 5)},
                      {heat(14, "A"), heat(21, "B"), heat(22, "C")}, rules());
    EXPECT_EQ(plan[0].state, State::Wanted);
    EXPECT_EQ(plan[1].state, State::TooMuch);
    EXPECT_EQ(plan[2].state, State::Wanted);
}

TEST(FetchPlans, OfAPatternNameWhatARunLacks) {
    const UrlPattern pattern("https://example.org/{phase}/{bib}.m3u8");
    const std::vector<PlannedFilm> plan =
        planByPattern(pattern, {heat(14, "Ann Lee"), heat(15, "Eva Roe", "")}, rules());
    EXPECT_EQ(plan[0].name, "Ann Lee Heats.mp4");
    EXPECT_TRUE(plan[0].isPlaylist);
    EXPECT_EQ(plan[1].state, State::NoFilm);
    EXPECT_THAT(plan[1].note, HasSubstr("phase"));
}

TEST(FetchSources, ArePlacedBesideTheirFile) {
    const TempFolder folder;
    const std::string path = (folder.path() / "films.json").string();
    const filmsource001 source{"https://example.org/{bib}.mp4",
                               (folder.path() / "lists/start.csv").string(),
                               "/elsewhere",
                               "{name} {phase}",
                               {"cdn.example.net"}};
    writeSource(source, path);
    EXPECT_THAT(contentOf(path), HasSubstr("\"lists/start.csv\""));
    EXPECT_EQ(readSource(path), source);
    EXPECT_EQ(faultOfSource(source), std::nullopt);
    filmsource001 wrong = source;
    wrong.address = "https://coach:rapid@example.org/";
    EXPECT_THAT(faultOfSource(wrong).value(), HasSubstr("user name and password"));
    wrong = source;
    wrong.names = "{nmae}";
    EXPECT_THAT(faultOfSource(wrong).value(), HasSubstr("pattern of names"));
}

} // namespace kavela::test
