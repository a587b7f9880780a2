#pragma once

#include <QPointer>
#include <QWidget>

namespace tw::ui {

/// Lies just under the front screen, when there are others, and dims them: what is not the front screen's
/// must not look as if it were, wherever it shows beside it. A shadow marks the front screen's edges. It lets
/// every click through.
class Shade final : public QWidget {
public:
    explicit Shade(QWidget* surface);

    /// Dims all of the surface but `front`; with none, it hides.
    void cover_all_but(QWidget* front);

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent*) override;

    QPointer<QWidget> front_;
};

} // namespace tw::ui
