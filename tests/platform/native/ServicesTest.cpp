/*
 * Checks sharing, toasts, review requests, URL opening and quitting without touching the real
 * platform. With no clipboard or opener installed, ShareSheet and UrlOpener keep a record that the
 * tests read; once a test installs its own function, that function gets the data and the record
 * stays empty. Refusals are checked through their results and the captured log.
 */
#include <gtest/gtest.h>

#include <gmock/gmock.h>

#include "NativeFixture.h"
#include "platform/native/ApplicationExit.h"
#include "platform/native/ShareSheet.h"
#include "platform/native/StoreReview.h"
#include "platform/native/Toast.h"
#include "platform/native/UrlOpener.h"
#include "platform/storage/Application.h"
#include "platform/time/Time.h"

using namespace platform;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class Services : public NativeFixture {
protected:
    std::vector<ShareResult> results;
    // The callback holds `this`, so it must not run after the fixture is gone. Results are
    // appended rather than overwritten, which also reveals a callback that runs twice.
    ShareSheet::Callback Recording() {
        return [this](ShareResult result) { results.push_back(result); };
    }
};

const ShareRequest kShare{
    "Ricochet - Google Store \nAim, bounce, win.", "https://example.com/rate", {40, 600}};

TEST_F(Services, HeadlessSharesAreRecordedAndReportedShared) {
    ShareSheet::Share(kShare, Recording());
    EXPECT_THAT(results, ElementsAre(ShareResult::Shared));
    ASSERT_EQ(ShareSheet::Recorded().size(), 1u);
    EXPECT_EQ(ShareSheet::Recorded()[0].text, kShare.text);
    EXPECT_EQ(ShareSheet::Recorded()[0].anchor, kShare.anchor);
    EXPECT_EQ(Toast::Current(), nullptr) << "nothing went to a clipboard";
}

TEST_F(Services, ADesktopShareCopiesTextAndLinkAndSaysSoInAToastThatLeavesInRealTime) {
    std::vector<std::string> copied;
    // Returning true reports that the text was taken, which leads to a Shared result and a toast;
    // false leads to Closed, a logged error and no toast.
    ShareSheet::SetClipboard([&copied](std::string_view text) {
        copied.emplace_back(text);
        return true;
    });
    ShareSheet::Share(kShare, Recording());
    EXPECT_THAT(copied, ElementsAre(kShare.text + "\nhttps://example.com/rate"));
    EXPECT_THAT(results, ElementsAre(ShareResult::Shared));
    EXPECT_THAT(ShareSheet::Recorded(), IsEmpty());
    ASSERT_NE(Toast::Current(), nullptr);
    EXPECT_EQ(Toast::Current()->message(), "Copied to the clipboard - paste it to share");

    Time::SetTimeScale(0.0f);  // a paused game still loses its toast
    // The toast must still be up after 1.9 s and gone after 2.1 s, counted in real time because
    // scaled time stands still at scale 0.
    StepSeconds(1.9);
    EXPECT_NE(Toast::Current(), nullptr);
    StepSeconds(0.2);
    EXPECT_EQ(Toast::Current(), nullptr);
}

TEST_F(Services, AClipboardThatRefusesMakesTheShareClosedWithAnError) {
    ShareSheet::SetClipboard([](std::string_view) { return false; });
    ShareSheet::Share(kShare, Recording());
    EXPECT_THAT(results, ElementsAre(ShareResult::Closed));
    log.ExpectError("ShareSheet: the clipboard refused");
    EXPECT_EQ(Toast::Current(), nullptr);
}

TEST_F(Services, TheClipboardGetsTheLinkOnItsOwnLineAndNoEmptyParts) {
    EXPECT_EQ(ShareSheet::ClipboardText({"Play", "https://a.b", {}}), "Play\nhttps://a.b");
    // With one part missing the line break goes too, so no blank line stands before or after the
    // remaining part.
    EXPECT_EQ(ShareSheet::ClipboardText({"Play", "", {}}), "Play");
    EXPECT_EQ(ShareSheet::ClipboardText({"", "https://a.b", {}}), "https://a.b");
}

TEST_F(Services, AReviewRequestIsLoggedAndOpensTheRatePage) {
    StoreReview::RequestReview();
    EXPECT_EQ(StoreReview::requests(), 1);
    EXPECT_TRUE(log.Contains("StoreReview: a review was requested", LogLevel::Info));
    // No opener is installed, so the URL lands in the record. The default page is built from the
    // application's own identifier.
    EXPECT_THAT(UrlOpener::Recorded(), ElementsAre("https://play.google.com/store/apps/details?id=" +
                                                   std::string(Application::Identifier())));

    StoreReview::SetRatePage("market://details?id=com.example");
    StoreReview::RequestReview();
    EXPECT_EQ(UrlOpener::Recorded().back(), "market://details?id=com.example");
}

TEST_F(Services, OnlyWebMailAndStoreLinksReachTheOpener) {
    std::vector<std::string> opened;
    UrlOpener::SetOpener([&opened](std::string_view url) {
        opened.emplace_back(url);
        return true;
    });
    // The scheme decides, and its letter case does not matter. Strings without a scheme, such as
    // "--help" and "example.com", are refused just like schemes that are not on the list.
    const std::pair<const char*, bool> cases[] = {
        {"https://example.com/more-games", true},
        {"HTTP://example.com", true},
        {"mailto:support@example.com", true},
        {"market://details?id=com.example", true},
        {"itms-apps://itunes.apple.com/app/id42", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example.com/file", false},
        {"--help", false},
        {"example.com", false},
    };
    for (const auto& [url, allowed] : cases) {
        EXPECT_EQ(UrlOpener::Open(url), allowed) << url;
        // The URLs in the table all differ, so the last opened one equals `url` just when this
        // very call reached the opener.
        EXPECT_EQ(!opened.empty() && opened.back() == url, allowed) << url;
        if (!allowed) log.ExpectError(std::string("UrlOpener: refused ") + url);
    }
    EXPECT_THAT(UrlOpener::Recorded(), IsEmpty()) << "an installed opener is used, not the record";
}

TEST_F(Services, TheFirstQuitDecidesTheExitCodeAndRunsTheHandlerOnce) {
    std::vector<int> handled;
    ApplicationExit::SetHandler([&handled](int code) { handled.push_back(code); });
    EXPECT_FALSE(ApplicationExit::Requested());
    ApplicationExit::Quit(3);
    // The second call is logged and dropped: Requested stays 3 and the handler does not see the 0.
    ApplicationExit::Quit(0);
    EXPECT_EQ(ApplicationExit::Requested(), 3);
    EXPECT_THAT(handled, ElementsAre(3));
    EXPECT_TRUE(log.Contains("already quitting with code 3; code 0 ignored", LogLevel::Warning));
}

}  // namespace
