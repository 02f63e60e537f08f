// The emblem is built into the program and drawn at every size a desktop asks for.
#include "platform/program_icon.h"

#include <QImage>
#include <gtest/gtest.h>

using namespace mirelle;

namespace {

TEST(ProgramIcon, IsDrawnFromTheBuiltInEmblemAtSmallAndLargeSizes) {
    const QIcon icon = programIcon();
    ASSERT_FALSE(icon.isNull());
    for (const int size : {16, 48, 256}) {
        const QImage image = icon.pixmap(size, size).toImage();
        ASSERT_EQ(image.size(), QSize(size, size)) << size;
        // Rounded corners stay clear; the middle is painted, not blank.
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << size;
        EXPECT_EQ(qAlpha(image.pixel(size / 2, size / 2)), 255) << size;
    }
}

} // namespace
