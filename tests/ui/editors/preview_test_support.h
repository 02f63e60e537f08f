#pragma once
// A root folder with tiny pictures in it, and waiting for a preview to show what it loads.

#include "editor_test_support.h"
#include "platform/image_loader.h"
#include "platform/picture_view.h"
#include "support/temp_folder.h"

#include <QColor>
#include <QImage>
#include <cstring>
#include <filesystem>
#include <string>

namespace mirelle::test {

// Pixels by row, each a colour of the palette: '.' black, 'm' magenta, 'r' red, 'g' green,
// 'b' blue, 'w' white.
inline QImage pixelImage(std::initializer_list<const char*> rows) {
    const int height = static_cast<int>(rows.size());
    const int width = static_cast<int>(std::strlen(*rows.begin()));
    QImage image(width, height, QImage::Format_RGB32);
    int y = 0;
    for (const char* row : rows) {
        for (int x = 0; x < width; ++x) {
            QColor c;
            switch (row[x]) {
            case 'm':
                c = QColor(255, 0, 255);
                break;
            case 'r':
                c = QColor(255, 0, 0);
                break;
            case 'g':
                c = QColor(0, 255, 0);
                break;
            case 'b':
                c = QColor(0, 0, 255);
                break;
            case 'w':
                c = QColor(255, 255, 255);
                break;
            default:
                c = QColor(0, 0, 0);
                break;
            }
            image.setPixelColor(x, y, c);
        }
        ++y;
    }
    return image;
}

// A project whose root folder is a fresh folder Game/ with gfx/ in it.
struct PreviewProject {
    testsupport::TempFolder dir;
    std::filesystem::path root = dir.path() / "Game";
    Project p;

    PreviewProject() {
        std::filesystem::create_directories(root / "gfx");
        p.AppSettings.RootFolder = root.string();
    }
    // Saves the picture as a PNG below the root folder.
    void picture(const std::string& relative, const QImage& image) const {
        ASSERT_TRUE(image.save(QString::fromStdString((root / relative).string()), "PNG"));
    }
    // An opened image whose path names the file.
    int image(const std::string& id, const std::string& path, Int16 bound = 1) {
        const int slot = boundImage(p, id, bound);
        ImageRec& r = p.Images[slot];
        r.Path = path;
        r.Alpha = 255;
        r.Visible = 1;
        return slot;
    }
};

// Waits until every picture the window's previews asked for is shown.
inline bool settled(QWidget* window) {
    return QTest::qWaitFor([window] {
        for (const ImageLoader* loader : window->findChildren<ImageLoader*>())
            if (loader->waiting())
                return false;
        return true;
    });
}

inline int alphaAt(PictureView* view, int x, int y) {
    return view->picture().pixelColor(x, y).alpha();
}

} // namespace mirelle::test
