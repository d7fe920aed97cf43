#pragma once

#include <QImage>
#include <cstdint>
#include <memory>

#include "platform/framework/scroll_view.h"
#include "platform/raster/raster.h"
#include "platform/raster/surface.h"

class QPrinter;

// The scrolling view over the maze picture. It owns the picture, a raster
// selected into a memory surface, draws it once per maze and paints by
// copying the visible block.
class CHalvekView : public platform::ScrollView {
public:
    explicit CHalvekView(QWidget* parent = nullptr);
    ~CHalvekView() override;

    // The printer that print, print preview and direct print use; the
    // caller keeps it alive for the view's lifetime.
    void SetPrinter(QPrinter* printer) { printer_ = printer; }

    // Makes a new picture of (width + 30) × (height + 30) pixels and draws
    // a new maze into it. The parameters must pass CheckParameters. When the
    // picture cannot be had, "Memory Error!" is shown and the view holds no
    // picture.
    void GenerateMaze(std::int32_t width, std::int32_t height, std::int32_t cols, std::int32_t rows);

    // Whether the last print or direct print reached the printer.
    bool LastPrintSucceeded() const { return lastPrintOk_; }

    // The finished picture; null before the first maze and after a failed one.
    const platform::Raster* Picture() const;

    void OnInitialUpdate() override;
    void OnDraw(QPainter& painter) override;
    // The whole picture, scaled to fit `page` with its proportions kept.
    void OnPrint(QPainter& painter, const QRect& page) override;

    bool OnCommand(platform::CommandId id) override;
    bool OnUpdateCommand(platform::CmdUI& ui) override;

    std::int32_t m_nPictureWidth = 0;
    std::int32_t m_nPictureHeight = 0;

protected:
    void OnFilePrint();
    void OnFilePrintDirect();
    void OnFilePreview();

private:
    void ReleasePicture();
    bool MakePicture();
    QImage PictureImage() const;
    bool PrintTo(QPrinter& printer);

    static const platform::CommandEntry<CHalvekView> kCommands[];

    std::unique_ptr<platform::Surface> m_pMemDC;
    std::unique_ptr<platform::Raster> m_pBitmap;
    platform::Raster* m_pOldBitmap = nullptr;
    bool pictureDrawn_ = false;
    QPrinter* printer_ = nullptr;
    bool lastPrintOk_ = false;
};
