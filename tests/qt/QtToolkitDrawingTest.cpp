#include "QtToolkitTestSupport.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdlib>

namespace qt_test {
namespace {

using platform::Colour;
using platform::kWindow;

bool near(Colour a, Colour b, int tolerance = 12) {
    for (int shift = 0; shift < 24; shift += 8) {
        const int channelA = static_cast<int>((a >> shift) & 0xFF);
        const int channelB = static_cast<int>((b >> shift) & 0xFF);
        if (std::abs(channelA - channelB) > tolerance)
            return false;
    }
    return true;
}

TEST_F(QtToolkitTest, ControlsListedFirstAreDrawnInFront) {
    EXPECT_EQ(pixelAt(QPoint(30, 15)), kFrontColour);
    EXPECT_EQ(pixelAt(QPoint(80, 15)), kBackColour);
    // Written later, the order stays that of the form.
    ui.setBackColor(kBack, 0x000000FF);
    EXPECT_EQ(pixelAt(QPoint(30, 15)), kFrontColour);
}

TEST_F(QtToolkitTest, LabelFillsItsRectangleATransparentLabelOnlyDrawsItsText) {
    const QPoint labelCorner(10 + 78, 40 + 18);
    EXPECT_EQ(pixelAt(labelCorner), 0x00808000u);
    const QPoint transparentCorner(10 + 78, 70 + 18);
    EXPECT_TRUE(near(pixelAt(transparentCorner), 0x00282828)); // the background picture
    ui.setBackColor(kLabel, 0x000000FF);
    EXPECT_EQ(pixelAt(labelCorner), 0x000000FFu);
}

// The feedback line holds five lines of the 12-pixel default font in its 60 pixels.
TEST_F(QtToolkitTest, LinesFollowEachOtherAtTheCharacterHeight) {
    ui.setWidth(kLabel, 200);
    ui.setHeight(kLabel, 60);
    ui.setCaption(kLabel, "一一\r\n\r\n\r\n\r\n五五");
    const QImage image = ui.window()->grab().toImage();
    const auto textIn = [&](int fromY, int toY) {
        for (int y = 40 + fromY; y < 40 + toY; ++y) {
            for (int x = 10; x < 40; ++x) {
                if (image.pixelColor(x, y).lightness() > 200)
                    return true;
            }
        }
        return false;
    };
    EXPECT_TRUE(textIn(0, 12));
    EXPECT_FALSE(textIn(14, 46));
    EXPECT_TRUE(textIn(48, 60)); // the fifth line
}

// The feedback line: a long message stays one line, elided at the right edge, so that the
// newest message keeps its place at the bottom; when more lines come than fit, the last ones show.
TEST_F(QtToolkitTest, ALabelWithoutWrappingShowsEachLineOnceAndTheLastOnes) {
    ui.setTop(kDisabled, 100); // over the hidden shape box: nothing else is drawn there
    ui.setWidth(kDisabled, 100);
    ui.setHeight(kDisabled, 60);
    ui.setTextColor(kDisabled, 0x00FFFFFF);
    const std::string longLine(60, 'W');
    const struct {
        std::string caption;
        int rowOfLastLine; // the 12-pixel row that holds "五"
    } cases[] = {
        {longLine + "\r\n" + longLine + "\r\n" + longLine + "\r\n" + longLine + "\r\n五", 4},
        {"\r\n" + longLine + "\r\n五", 2},
        {"1\r\n2\r\n3\r\n4\r\n5\r\n" + longLine + "\r\n五", 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        ui.setCaption(kDisabled, c.caption);
        const QImage image = ui.window()->grab().toImage();
        const auto textIn = [&](int row, int fromX, int toX) {
            for (int y = 100 + 12 * row; y < 100 + 12 * row + 12; ++y) {
                for (int x = 200 + fromX; x < 200 + toX; ++x) {
                    if (image.pixelColor(x, y).lightness() > 200)
                        return true;
                }
            }
            return false;
        };
        EXPECT_TRUE(textIn(c.rowOfLastLine, 0, 12)) << "the last line is not where it belongs";
        EXPECT_FALSE(textIn(c.rowOfLastLine, 14, 100)) << "the last line holds other text";
        EXPECT_TRUE(textIn(c.rowOfLastLine - 1, 80, 100)) << "a long line does not reach the edge";
    }
}

// Four coloured quarters: each must cover a quarter of the window at any window size.
QByteArray quarters() {
    QImage image(40, 20, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.fillRect(0, 0, 20, 10, Qt::red);
    painter.fillRect(20, 0, 20, 10, Qt::green);
    painter.fillRect(0, 10, 20, 10, Qt::blue);
    painter.fillRect(20, 10, 20, 10, Qt::yellow);
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

TEST_F(QtToolkitTest, BackgroundPictureIsStretchedOverTheWholeWindow) {
    const QByteArray picture = quarters();
    ui.setBackgroundPicture(bytesOf(picture));
    for (const QSize size : {QSize(400, 300), QSize(722, 405), QSize(250, 600)}) {
        ui.setWidth(kWindow, size.width());
        ui.setHeight(kWindow, size.height());
        const int w = size.width();
        const int h = size.height();
        EXPECT_EQ(pixelAt(QPoint(w / 4 + 30, 2)), 0x000000FFu) << w; // red, top left
        EXPECT_EQ(pixelAt(QPoint(w - 2, 2)), 0x0000FF00u) << w;      // green, top right
        EXPECT_EQ(pixelAt(QPoint(2, h - 2)), 0x00FF0000u) << w;      // blue, bottom left
        EXPECT_EQ(pixelAt(QPoint(w - 2, h - 2)), 0x0000FFFFu) << w;  // yellow, bottom right
    }
}

TEST_F(QtToolkitTest, BytesThatAreNoPictureLeaveTheBackgroundShown) {
    const QByteArray picture = quarters();
    ui.setBackgroundPicture(bytesOf(picture));
    const QByteArray jpeg = pictureFile(Qt::green, 64, 48, "JPEG");
    // Nothing (an unreadable file), words, and a JPEG cut off inside its header.
    for (const QByteArray& junk : {QByteArray(), QByteArray("not a picture"), jpeg.left(100)}) {
        ui.setBackgroundPicture(bytesOf(junk));
        EXPECT_EQ(pixelAt(QPoint(2, 2)), 0x000000FFu) << junk.size(); // still the red quarter
    }
}

TEST_F(QtToolkitTest, AShapeBoxHoldsAndHidesItsControls) {
    // The child keeps its own shown state while its box hides it.
    EXPECT_TRUE(ui.isVisible(kRadioA));
    EXPECT_FALSE(ui.widgetOf(kRadioA)->isVisible());
    ui.setVisible(kShape, true);
    EXPECT_TRUE(ui.widgetOf(kRadioA)->isVisible());
    EXPECT_EQ(pixelAt(QPoint(150, 140)), 0x00FFFF00u); // the edge
    EXPECT_EQ(pixelAt(QPoint(340, 170)), kShapeColour);
    // A child's place counts from the box.
    EXPECT_EQ(ui.widgetOf(kRadioB)->mapTo(ui.window(), QPoint(0, 0)), QPoint(150 + 60, 100 + 8));
}

TEST_F(QtToolkitTest, PictureButtonShowsItsPictureCentredAndTheHotOneUnderTheMouse) {
    const QPoint centre = centreOf(kButton);
    // The display's pointer stays where the test before this one left it.
    pointerTo(QPoint(300, 150));
    EXPECT_TRUE(processEventsUntil([&] { return pixelAt(centre) == 0x000000FFu; })); // red
    EXPECT_TRUE(near(pixelAt(QPoint(121, 41)), 0x00282828)); // outside the 16 x 16 picture
    pointerTo(centre);
    EXPECT_TRUE(processEventsUntil([&] { return pixelAt(centre) == 0x00FF0000u; })); // blue
    pointerTo(QPoint(300, 150));
    EXPECT_TRUE(processEventsUntil([&] { return pixelAt(centre) == 0x000000FFu; }));
}

// Qt can keep a button marked as under the mouse after the pointer has gone (a click that
// shrinks the window away from under it): the real pointer decides what it shows.
TEST_F(QtToolkitTest, PictureButtonFollowsThePointerWhereQtLostItsLeaving) {
    const QPoint centre = centreOf(kButton);
    QWidget* button = ui.widgetOf(kButton);
    pointerTo(QPoint(300, 150));
    button->setAttribute(Qt::WA_UnderMouse, true);
    ui.setVisible(kButton, false);
    ui.setVisible(kButton, true);
    EXPECT_TRUE(processEventsUntil([&] { return pixelAt(centre) == 0x000000FFu; })); // red
    pointerTo(centre);
    EXPECT_TRUE(processEventsUntil([&] { return pixelAt(centre) == 0x00FF0000u; })); // blue
}

TEST_F(QtToolkitTest, FontHeightIsInPixels) {
    EXPECT_EQ(ui.widgetOf(kTransparent)->font().pixelSize(), 19);
    EXPECT_EQ(ui.widgetOf(kLabel)->font().pixelSize(), 12);
}

} // namespace
} // namespace qt_test
