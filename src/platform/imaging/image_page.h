#pragma once

#include <QImage>

#include <functional>

namespace tw {

/// One page of an image document. Its pixels are read or worked out only when they are wanted, so that a
/// long document takes little memory.
struct ImagePage {
    /// No page is read or made with more pixels than this.
    static constexpr double most_pixels = 250e6;

    QSize pixels;
    /// Dots per inch.
    QSizeF resolution;
    /// The degrees by which the file says that the page is to be turned.
    int header_rotation = 0;
    /// The page at that size. A null image when its data is damaged.
    std::function<QImage(const QSize& size)> render;

    QSizeF inches() const
    {
        return {pixels.width() / resolution.width(), pixels.height() / resolution.height()};
    }
    bool is_landscape() const { return inches().width() > inches().height(); }
};

/// What the plugin with the TIFF and PDF libraries offers. A failure gives no pages, or false.
class ImageFormats {
public:
    virtual ~ImageFormats() = default;

    virtual std::vector<ImagePage> read_tiff(const QByteArray& content) const = 0;
    virtual std::vector<ImagePage> read_pdf(const QByteArray& content) const = 0;
    virtual bool write_tiff(
        const QString& file, const std::vector<ImagePage>& pages, bool compressed) const = 0;
};

} // namespace tw
