// The status line's rule against a stand-in window: what is saved and shown when an activity
// starts while the status reset or the copy display is still pending.
#include <gtest/gtest.h>

#include <QStringList>

#include "core/host_window.h"
#include "core/module1.h"
#include "core/status_line.h"

namespace {

// Only the status line is looked at.
class FakeHost final : public NoHost {
public:
    QString status;
    QString statusText() const override { return status; }
    void setStatusText(const QString& text) override { status = text; }
};

// Two pending displays that end as the real ones do: stop, then show the saved text again.
struct StatusLine : ::testing::Test {
    FakeHost fake;
    bool reset = false;
    bool copy = false;
    QStringList ended;

    void SetUp() override
    {
        Module1::reset();
        ended.clear();
        attachHost(&fake);
        status::setPending(
            status::Pending::Reset, [this] { return reset; },
            [this] {
                reset = false;
                ended << "reset";
                status::restore();
            });
        status::setPending(
            status::Pending::CopyDisplay, [this] { return copy; },
            [this] {
                copy = false;
                ended << "copy";
                status::restore();
            });
        fake.status = "S/N A120834  v2.05 is connected ...";
        Module1::Connect_Status = "Not Connected ...";
    }
    void TearDown() override
    {
        status::clearPending();
        detachHost(&fake);
        Module1::reset();
    }
};

} // namespace

TEST_F(StatusLine, AnActivityTextNeverBecomesTheSavedText)
{
    struct Case {
        const char* what;
        bool reset, copy;
        bool asCopy; // the activity is a copy, which runs the copy display again
        QStringList ended;
        const char* saved;
    };
    const char* connected = "S/N A120834  v2.05 is connected ...";
    const Case cases[] = {
        {"nothing pending", false, false, false, {}, connected},
        {"a status reset pending", true, false, false, {"reset"}, "Not Connected ..."},
        {"a copy display pending", false, true, false, {"copy"}, "Not Connected ..."},
        {"both pending: the reset ends first", true, true, false, {"reset", "copy"}, "Not Connected ..."},
        {"a copy during a copy display", false, true, true, {}, "Not Connected ..."},
        {"a copy while a reset is pending", true, false, true, {"reset"}, "Not Connected ..."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        reset = c.reset;
        copy = c.copy;
        if (c.asCopy)
            status::begin("Copying...", status::Pending::CopyDisplay);
        else
            status::begin("Loading...");
        EXPECT_EQ(ended, c.ended);
        EXPECT_EQ(Module1::Connect_Status, c.saved);
        EXPECT_EQ(fake.status, c.asCopy ? "Copying..." : "Loading...");
        EXPECT_EQ(copy, c.copy && c.asCopy) << "a copy keeps its own display running";
        TearDown();
    }
}

TEST_F(StatusLine, EndPendingEndsBothAndRestoresTheSavedText)
{
    reset = copy = true;
    fake.status = "Dumping...";
    status::endPending();
    EXPECT_EQ(ended, (QStringList{"reset", "copy"}));
    EXPECT_EQ(fake.status, "Not Connected ...");
    ended.clear();
    status::endPending();
    EXPECT_TRUE(ended.isEmpty());
}

TEST(StatusLineWithoutWindow, DoesNothing)
{
    status::clearPending();
    status::begin("Loading...");
    status::endPending();
    status::restore();
    EXPECT_EQ(status::shown(), QString());
    host().DisplayFull();
}
