/*
 * Lays out two pages of the main window: one with the root folder row, a statistics panel and a
 * column of buttons, the other with buttons alone. The pages make no decisions: a click on Browse
 * leaves as a signal, and statistics come in as finished texts through showStats. The remaining
 * buttons are made by the shared addButton helper and are connected to nothing here.
 */
#include "app_page.h"

#include "platform/stats_panel.h"
#include "platform/text_conversion.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace mirelle {

namespace {

// The pages store no pointer to these buttons, so the object name is what tells one from another
// outside. The parent is passed explicitly because the layout does not yet belong to a widget when
// the button is added.
QPushButton* addButton(QLayout* layout, QWidget* parent, const char* name, const char* caption) {
    auto* button = new QPushButton(QString::fromUtf8(caption), parent);
    button->setObjectName(name);
    layout->addWidget(button);
    return button;
}

} // namespace

AppPage::AppPage(QWidget* parent)
    : QWidget(parent) {
    setObjectName("fraTab(1)");

    auto* rootLabel = new QLabel("Root Application Folder", this);
    rootLabel->setObjectName("lblAppRootFolder");
    rootFolder_ = new QLineEdit(this);
    rootFolder_->setObjectName("txtAppRootFolder");
    // The line edit owns its validator. It restrains what the user types or pastes; text set by
    // setText is not checked.
    rootFolder_->setValidator(new StorableTextValidator(rootFolder_));
    rootLabel->setBuddy(rootFolder_);
    auto* browse = new QPushButton("Browse...", this);
    browse->setObjectName("cmdAppRootFolderBrowse");
    browse->setAccessibleName("Browse for Root Application Folder");
    connect(browse, &QPushButton::clicked, this, &AppPage::rootFolderBrowsed);
    auto* rootRow = new QHBoxLayout;
    rootRow->addWidget(rootLabel);
    rootRow->addWidget(rootFolder_, 1);
    rootRow->addWidget(browse);

    auto* statsFrame = new QGroupBox("Application Stats", this);
    statsFrame->setObjectName("fraAppStats");
    stats_ = new StatsPanel(appStatLabels(), statsFrame);
    auto* statsLayout = new QVBoxLayout(statsFrame);
    statsLayout->addWidget(stats_);

    // The main window opens the property dialogs.
    auto* buttons = new QVBoxLayout;
    addButton(buttons, this, "cmdAppWindowProps", "Edit Application Window Properties");
    addButton(buttons, this, "cmdAppSoundProps", "Edit Application Sound Properties");
    addButton(buttons, this, "cmdAppSplashProps", "Edit Splash Screen Properties");
    addButton(buttons, this, "cmdAppLogProps", "Edit Application Log Properties");
    buttons->addStretch(1);

    auto* body = new QHBoxLayout;
    body->addWidget(statsFrame, 1);
    body->addLayout(buttons);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(rootRow);
    layout->addLayout(body, 1);
}

void AppPage::showStats(const StatTexts& texts) {
    stats_->apply(texts);
}

// The parent owns the page; with a null parent that falls to the caller. The two stretches keep
// the buttons in the top left corner.
QWidget* makeLogPage(QWidget* parent) {
    auto* page = new QWidget(parent);
    page->setObjectName("fraTab(11)");
    auto* buttons = new QVBoxLayout;
    addButton(buttons, page, "cmdLogEditType", "Edit Type Filters");
    addButton(buttons, page, "cmdLogEditCustom", "Edit Custom Filters");
    addButton(buttons, page, "cmdLogEditFile", "Edit File Filters");
    buttons->addStretch(1);
    auto* layout = new QHBoxLayout(page);
    layout->addLayout(buttons);
    layout->addStretch(1);
    return page;
}

} // namespace mirelle
