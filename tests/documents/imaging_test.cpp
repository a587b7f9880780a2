/*
 * Converts, scales, splits, joins, prints and shows page images and checks the results with other
 * programs: Pillow for TIFF files, pdfinfo and pdfimages for PDF files. The fixture writes a
 * three-page TIFF before each test, and described() and pdf_facts() turn a result into a short
 * text to compare. The pages differ in shape and have one black corner, so a wrong page, a wrong
 * turn or a wrong scale shows in that text. Failing calls are checked for their message and for
 * leaving the target as it was.
 */
#include "core/interpreter.h"
#include "documents/image_conversion.h"
#include "documents/page_files.h"
#include "documents/screens/document_viewer.h"
#include "forms/form.h"
#include "platform/base/files.h"
#include "platform/system/components.h"
#include "support/program/program_folder.h"
#include "support/test_printers.h"
#include "support/user.h"

namespace tw::test {
namespace {

class Imaging : public ProgramFolder {
protected:
    /// Three Letter pages at 100 dots an inch, the second lying on its side; each has a black top left
    /// corner.
    Imaging()
    {
        // In mode '1' a pixel of 1 is white and 0 is black. The corner is 200 dots square, which
        // is 2 inches at this resolution.
        python(R"(
from PIL import Image
pages = [Image.new('1', size, 1) for size in ((850, 1100), (1100, 850), (850, 1100))]
for page in pages:
    page.paste(0, (0, 0, 200, 200))
pages[0].save(sys.argv[1], save_all=True, append_images=pages[1:], dpi=(100, 100), compression='group4'))",
            {drawing.text()});
    }

    /// For each page, as another program reads it: its pixels, its resolution and the shade of that corner.
    static QString described(const Path& tiff)
    {
        // The first page of a fresh drawing gives "850x1100 100 0; ". The last number is 0 for
        // black and 255 for white.
        return python(R"(
from PIL import Image, ImageSequence
for page in ImageSequence.Iterator(Image.open(sys.argv[1])):
    print('%dx%d' % page.size, int(page.info['dpi'][0]), page.convert('L').getpixel((5, 5)), end='; '))",
            {tiff.text()});
    }

    static QString pdf_facts(const Path& pdf)
    {
        // Asking for pages up to 9 makes pdfinfo list the size of each page. Simplifying the
        // spaces lets a test look for "Pages: 3" whatever the alignment.
        return output_of("pdfinfo", {"-l", "9", pdf.text()}).simplified();
    }

    // Set before the constructor's body runs, which writes the file.
    const Path drawing = folder / "drawing.tif";
};

TEST_F(Imaging, ConvertsAPageOrEveryPageEvenOntoTheSource)
{
    const ImageConversion upright{.orientation = PageOrientation::portrait, .resolution = {200, 200}};
    EXPECT_THAT(spicer_convert_file(drawing, folder / "two.tif", upright, 2), completes(0, "Third save."));
    // Page 2 is 1100x850 at 100 dots. Turned upright and doubled it becomes 1700x2200 at 200, and
    // the turn takes the black corner away from the top left, hence 255.
    EXPECT_EQ(described(folder / "two.tif"), "1700x2200 200 255; ");
    EXPECT_THAT(spicer_convert_file(drawing, drawing, {}, 5), completes(1, "Spicer can't find page 5."));
    EXPECT_THAT(spicer_convert_file(drawing, drawing, {.format = 7}),
        completes(1, "Spicer is unable to save to type 7."));

    // Page 0 stands for every page. The walk ends at the first page that is missing, which brings
    // up a dialog but leaves the result a success.
    dialogs.expect("Spicer can't find page 4.");
    EXPECT_THAT(
        spicer_convert_file(drawing, drawing, {.resolution = {50, 50}}, 0), completes(0, "First save."));
    EXPECT_EQ(described(drawing), "425x550 50 0; 550x425 50 0; 425x550 50 0; ");

    // The last argument is a number of pixels: four times the area doubles each side, so 425x550
    // becomes 850x1100. The resolution and the other two pages stay as they are.
    EXPECT_TRUE(spicer_scale_file(drawing, {}, 425 * 550 * 4));
    EXPECT_EQ(described(drawing), "850x1100 50 0; 550x425 50 0; 425x550 50 0; ");
}

TEST_F(Imaging, GoesToPdfAndBackThroughPageFiles)
{
    const Result<Path> pdf = neevia_image_to_pdf(drawing);
    ASSERT_TRUE(pdf);
    EXPECT_THAT(pdf_facts(*pdf), contains("Pages: 3"));
    // 1100 dots at 100 an inch are 11 inches or 792 points; 850 dots are 612.
    EXPECT_THAT(pdf_facts(*pdf), contains("Page 2 size: 792 x 612 pts"));
    EXPECT_EQ(interpreter().evaluate(fmt("spicer_function('show_size', '%1')", *pdf)),
        "portrait size is 8.50000 by 11.00000.");

    const Table list = build_cux_tab();
    ASSERT_TRUE(spicer_document_to_cux_tab(*pdf, list, {100, 100}, image_format::tiff_page, "tif"));
    // The ending decides the file type, and "tiff" is refused where "tif" is accepted. The refusal
    // leaves the list usable for the next call.
    EXPECT_THAT(cux_tab_to_doc_file_via_spicer(list, folder / "joined.tiff", {}),
        completes(1, "Spicer can't save to file type 'tiff'."));
    EXPECT_TRUE(cux_tab_to_doc_file_via_spicer(list, folder / "joined.tif", {}));
    EXPECT_EQ(described(folder / "joined.tif"), described(drawing));

    Table formats = Table::cursor({column::integer("fmt_no_cx1")});
    for (const int format : {80, 12, 624})
        formats.append({{"fmt_no_cx1", format}});
    // A format that cannot be made lowers the count but does not fail the call.
    EXPECT_THAT(spicer_multi_page_format_coversion(drawing, {formats, {}, true, folder.path()}),
        completes(0, "2 of 3 formats created."));
    // Named .tif like the others, yet pdfinfo reads it as a PDF of three pages.
    EXPECT_THAT(pdf_facts(folder / "format-80.tif"), contains("Pages: 3"));

    EXPECT_EQ(interpreter().evaluate(
                  fmt("spicer_function('format_coversion_function', '%1', 0, 0, 0, '%2', 50, 50, .F., '%3')",
                      drawing, formats.alias(), folder.path())),
        0);
    // One page, brought from 850x1100 at 100 dots to half of that at 50.
    EXPECT_EQ(described(folder / "format-12.tif"), "425x550 50 0; ");
}

TEST_F(Imaging, SplittingSaysSoWhenPagesRemain)
{
    // One page and 1000 more make 1001, one above what a split takes.
    python(
        "from PIL import Image\npage = Image.new('1', (8, 8))\npage.save(sys.argv[1], save_all=True, append_images=[page] * 1000)",
        {drawing.text()});
    const Table list = build_cux_tab();
    EXPECT_THAT(spicer_document_to_cux_tab(drawing, list, {}, image_format::tiff_page, "tif").text(),
        contains("unable to save page 1001 for"));
    // The pages saved before the limit remain in the list.
    EXPECT_EQ(list.count(), 1000);

    unregister_component(imaging_component);
    EXPECT_THAT(spicer_document_to_cux_tab(drawing, list, {}, image_format::tiff_page, "tif"),
        completes(1, fmt("Spicer can't open file '%1'.", drawing)));
}

TEST_F(Imaging, ADamagedImageFailsAndChangesNothing)
{
    const QByteArray whole = read_file(drawing);
    write_file(folder / "kept.tif", "kept");
    // Half a file, a bare header, a cut PDF and an empty file have to fail at opening, before the
    // target is touched.
    for (const QByteArray& content :
        {whole.left(whole.size() / 2), whole.left(6), QByteArray("%PDF-1.4 cut"), QByteArray()}) {
        write_file(drawing, content);
        EXPECT_THAT(spicer_convert_file(drawing, folder / "kept.tif", {}),
            completes(1, "Spicer failed to open " + drawing.text()));
        EXPECT_FALSE(neevia_image_to_pdf(drawing, folder / "kept.tif"));
    }

    // Sound but for its pixels, which are said to lie beyond the end of the file.
    python(R"(
from PIL import Image
Image.new('L', (300, 300)).save(sys.argv[1])
open(sys.argv[1], 'r+b').truncate(1000))",
        {drawing.text()});
    // This image opens, so the failure comes later, while its pixels are read. The target must be
    // unharmed even then.
    EXPECT_THAT(
        neevia_image_to_pdf(drawing, folder / "kept.tif").text(), contains("to postscript via Neevia."));
    EXPECT_EQ(read_file(folder / "kept.tif"), "kept");
}

TEST_F(Imaging, PrintsTheChosenPagesOnThePrinterOfExactlyThatName)
{
    TestPrinters printers;
    // Names are compared with their case, so "office laser" does not find "Office Laser".
    EXPECT_THAT(spicer_print_file(drawing, "office laser"),
        completes(1, "Spicer GetPrinterNames did not return printer 'office laser'."));
    // The range runs to page 4 of a three-page file. The whole request fails rather than printing
    // page 3, as the single job counted below shows.
    EXPECT_THAT(spicer_print_file(drawing, {}, false, 3, 4), completes(1, "Spicer PrintDocument failed."));
    EXPECT_TRUE(spicer_print_file(drawing, "Office Laser", true, 2));
    ASSERT_EQ(printers.jobs.size(), 1u);
    printers.jobs[0].printout.write_pdf(folder / "printed.pdf");
    EXPECT_THAT(pdf_facts(folder / "printed.pdf"), contains("Pages: 1"));
    // Page 2 is 1100x850 in the file, so it was turned upright for the paper.
    EXPECT_THAT(output_of("pdfimages", {"-list", (folder / "printed.pdf").text()}).simplified(),
        contains("850 1100"));
}

TEST_F(Imaging, TheViewerTurnsAndLeafsThroughADocument)
{
    struct ViewScreen : Screen {
        ViewScreen() : Screen({"View", {500, 400}}) { place(placeholder); }
        Embedded placeholder = embedded("Placeholder", new QWidget).hidden();
    };
    User user;
    ViewScreen screen;
    user.visit(screen, [&] {
        ImageView& viewer = **add_spicer_viewer_to_page(screen.placeholder);
        EXPECT_THAT(
            spicer_view_page(drawing, 180, viewer), completes(0, fmt("Document %1 is now open.", drawing)));
        user.press(Qt::Key_PageDown);
        EXPECT_EQ(viewer.active_page(), 2);
        const QImage shown = viewer.grab().toImage();
        // Turning by 180 degrees moves the black corner to the bottom right. On page 2 it covers
        // about 18% of the width and 24% of the height, so a point at 85% both ways lies within
        // it.
        EXPECT_EQ(shown.pixelColor(shown.width() * 85 / 100, shown.height() * 85 / 100), Qt::black);
        user.look("image-viewer");
        EXPECT_FALSE(spicer_view_page(folder / "Trn2strt.txt", 0, viewer));
        // A file that cannot be shown also removes the document that was open before.
        EXPECT_EQ(viewer.document().page_count(), 0);
    });
}

} // namespace
} // namespace tw::test
