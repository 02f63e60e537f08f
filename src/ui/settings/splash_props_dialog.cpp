/*
 * Lays out the splash screen settings in frames bound to the project's application settings, with
 * one check box deciding whether the timer, screen and image frames can be used.
 */
#include "splash_props_dialog.h"

#include "ui/kit/editor_frame.h"

#include <QCheckBox>

namespace mirelle {

SplashPropsDialog::SplashPropsDialog(Project& p, QWidget* parent)
    : EditorWindow(p, "frmAppSplashProps", "Splash Screen Properties", parent) {
    AppSettingsRec& a = p.AppSettings;
    // Three characters alone would admit 999, so the cap keeps a colour part within 0 to 255's
    // upper end.
    const NumberBoxRule colour{.maxChars = 3, .cap = 255};

    QCheckBox* splash = frame("frmAppSplash", "Application Splash Screen", 0, 0, 1, 2)
                            .checkBox("chkAppSplash", "Splash Screen", a.Splash);

    auto& timer = frame("frmAppSplashTimer", "Splash Timer", 1, 0);
    timer.numberBox("txtAppSplashTimer", {}, a.SplashTimer, {.maxChars = 10});

    auto& screen = frame("frmAppSplashScreen", "Screen Properties", 2, 0);
    screen.numberBox("txtAppSplashScreenWidth", "Width", a.SplashScreenWidth, {.maxChars = 4});
    screen.numberBox("txtAppSplashScreenHeight", "Height", a.SplashScreenHeight, {.maxChars = 4});
    screen.numberBox("txtAppSplashScreenBPP", "Depth", a.SplashScreenBPP, {.maxChars = 3});

    auto& image = frame("frmAppSplashImage", "Image Properties", 1, 1, 2, 1);
    image.pathBox("txtAppSplashImagePropsPath", "Image Path", a.SplashImagePropsPath);
    // The swatch needs the three boxes themselves. Inside braces they are created from left to
    // right, so red, green and blue are added to the frame in that order.
    image.colourSwatch({image.numberBox("txtAppSplashImagePropsRed", "Transparency Red",
                                        a.SplashImagePropsRed, colour),
                        image.numberBox("txtAppSplashImagePropsGreen", "Transparency Green",
                                        a.SplashImagePropsGreen, colour),
                        image.numberBox("txtAppSplashImagePropsBlue", "Transparency Blue",
                                        a.SplashImagePropsBlue, colour)},
                       "Transparency");

    // This comes after the frames are built because the rule refers to all three of them.
    addLoader(splash, enableWhile(splash, {&timer, &screen, &image}));
    load({splash});
}

} // namespace mirelle
