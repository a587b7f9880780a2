#pragma once

#include <QLabel>

namespace tw::ui {

/// How a screen colours its status codes. All show 0 in grey and a small positive code in yellow.
enum class StatusColours {
    standard,    ///< A negative code is red.
    with_notice, ///< The same, but code 2 is cyan.
    by_value,    ///< A negative code is cyan, and one of 100 or more is itself the colour, red lowest.
};

QColor status_colour(StatusColours colours, int code);

/// Shows up to two lines. A longer text ends in "...", and stands whole in the tool tip.
class StatusLine final : public QLabel {
public:
    StatusLine();

    void display(const QColor& background, const QString& text);
    QColor background() const { return background_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

private:
    void paintEvent(QPaintEvent* event) override;

    QColor background_;
};

} // namespace tw::ui
