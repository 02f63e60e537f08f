#pragma once
// A multi-line text box that refuses, as they are typed or pasted, the characters the
// 8-bit files cannot hold and the double quote, which the project file cannot carry, and says
// why at the cursor.

#include <QPlainTextEdit>

namespace mirelle {

class ContentBox : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit ContentBox(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    void refuse(const QString& reason); // says why at the cursor
};

} // namespace mirelle
