// Taking the movie out of a program file: every card its own copy, nothing
// loaded that is not there, and the copy gone with the window.
#include "PackedCards.h"
#include "support/GuiApplication.h"

#include "player/ExtractedMovie.h"
#include "player/MainForm.h"
#include "support/ScratchFolder.h"
#include "viewer/widget/MovieWidget.h"

#include <gtest/gtest.h>

#include <QLabel>

#include <fstream>

namespace playertest {
namespace {

using cardplayer::ExtractedMovie;
using cardplayer::TMainForm;
using common::TrailerLayout;

std::vector<std::uint8_t> Bytes(const QByteArray& bytes) { return {bytes.begin(), bytes.end()}; }

class AppendedMovieTest : public testing::Test {
protected:
    struct Application {
        Application() { testsupport::EnsureGuiApplication(); }
    } m_application;
    testsupport::ScratchFolder m_folder;
};

TEST_F(AppendedMovieTest, BothLayoutsGiveTheMovieBackByteForByte) {
    const PackedCard& packed = PackedTemplate("normal.jvd");
    const struct {
        std::filesystem::path program;
        TrailerLayout layout;
    } programs[] = {{packed.card, TrailerLayout::SelfRunningCard},
                    {packed.screenSaver, TrailerLayout::ScreenSaver}};
    for (const auto& program : programs) {
        std::filesystem::path copy;
        {
            const ExtractedMovie movie(program.program, program.layout);
            copy = movie.Path();
            EXPECT_EQ(ReadBytes(copy), ReadBytes(packed.movie)) << program.program;
        }
        EXPECT_FALSE(std::filesystem::exists(copy)) << "removed with its owner";
    }
}

// A program that carries no movie, or a trailer that lies about its length,
// opens an empty window that says so, and leaves no file behind.
TEST_F(AppendedMovieTest, WithoutAPlayableMovieTheWindowOpensEmptyAndSaysWhy) {
    const QByteArray card = ReadBytes(PackedTemplate("normal.jvd").card);
    QByteArray lying = card;
    lying[lying.size() - 1] = char(0x7F); // the length field's top byte
    const struct {
        const char* name;
        QByteArray bytes;
        const char* message;
    } programs[] = {
        {"no trailer", card.left(card.size() - 8), "carries no movie"},
        {"lying length", lying, "damaged"},
        {"trailer only", card.right(8).replace(4, 4, QByteArray(4, '\0')), "no movie"},
    };
    for (const auto& program : programs) {
        const auto path = m_folder.Write(program.name, Bytes(program.bytes));
        TMainForm form;
        form.OpenAppendedMovie(path);
        EXPECT_TRUE(form.EmptyMessage().contains(QLatin1String(program.message)))
            << program.name << ": " << form.EmptyMessage().toStdString();
        EXPECT_EQ(form.Movie().TotalFrames(), 0) << program.name;
        EXPECT_EQ(form.Movie().Movie(), "") << program.name;
    }
}

TEST_F(AppendedMovieTest, TwoCardsTogetherEachShowTheirOwnMovie) {
    const PackedCard& normal = PackedTemplate("normal.jvd");
    const PackedCard& blank = PackedTemplate("blank.jvd");
    ASSERT_NE(ReadBytes(normal.movie), ReadBytes(blank.movie));
    TMainForm first;
    TMainForm second;
    first.OpenAppendedMovie(normal.card);
    second.OpenAppendedMovie(blank.card);
    EXPECT_NE(first.Movie().Movie(), second.Movie().Movie());
    EXPECT_EQ(ReadBytes(first.Movie().Movie()), ReadBytes(normal.movie));
    EXPECT_EQ(ReadBytes(second.Movie().Movie()), ReadBytes(blank.movie));
}

TEST_F(AppendedMovieTest, AMovieFileNamedOnTheCommandLinePlaysAndABadOneIsReported) {
    TMainForm form;
    form.OpenMovieFile(QString::fromStdString(PackedTemplate("blank.jvd").movie.string()));
    EXPECT_GT(form.Movie().TotalFrames(), 0);
    EXPECT_TRUE(form.Movie().Playing());
    const auto shortFile = m_folder.Write("short.swf", {'F', 'W', 'S', 6});
    form.OpenMovieFile(QString::fromStdString(shortFile.string()));
    EXPECT_FALSE(form.EmptyMessage().isEmpty());
    EXPECT_EQ(form.Movie().TotalFrames(), 0);

    // A compressed movie that claims 4 GB: the window says so in the user's
    // words, and keeps the reader's exact figure for whoever looks further.
    QByteArray claimsTooMuch("CWS\x06\xFF\xFF\xFF\xFF", 8);
    claimsTooMuch.resize(32, '\0');
    form.OpenMovieFile(
        QString::fromStdString(m_folder.Write("huge.swf", Bytes(claimsTooMuch)).string()));
    EXPECT_EQ(form.EmptyMessage(), QLatin1String("This movie says it unpacks to 4 GB, more than "
                                                 "the 128 MB that cards may use; it may be "
                                                 "damaged."));
    EXPECT_TRUE(form.findChild<QLabel*>(QStringLiteral("EmptyMessage"))
                    ->toolTip()
                    .contains(QLatin1String("4294967295")));
}

} // namespace
} // namespace playertest
