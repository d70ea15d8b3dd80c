// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// How fast the map paints, how its fifty-one flood fills compare with
// OpenCV's fill and with the memory floor, and what moving the focus ring
// costs beside a whole paint, all on the same surface in one run;
// at device pixel ratio 1 and again at 2, where the map has four times the
// pixels.
#include "Application.h"
#include "MapGeometry.h"
#include "MapPainter.h"
#include "Raster.h"
#include "USState.h"
#include "Varnel.h"

#include <QCoreApplication>
#include <QImage>
#include <QKeyEvent>

#include <benchmark/benchmark.h>

#ifdef PELMORA_HAVE_OPENCV
#include <opencv2/imgproc.hpp>
#endif

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// The map with its paint step open to the benchmark, at a device pixel
// ratio of its own whatever the screen's.
class BenchMap : public TtarvVarnel
{
public:
    explicit BenchMap(int ratio) : m_ratio(ratio) {}
    using TtarvVarnel::Paint;

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        if (metric == PdmDevicePixelRatio)
            return m_ratio;
        if (metric == PdmDevicePixelRatioScaled)
            return int(m_ratio * devicePixelRatioFScale());
        return TtarvVarnel::metric(metric);
    }

private:
    int m_ratio;
};

// The map's lines alone on a surface of the map's size, background and
// ratio, and where each fill starts on it: a device pixel of the seed's
// logical pixel off the lines, which is in the area the canvas fills.
struct LinedSurface
{
    QImage surface;
    std::vector<QPoint> seeds;
};

// Two fill colours used in turn, so that every iteration paints every pixel
// of every area again and no copy of the surface is needed between them.
constexpr QRgb FillA = 0xFF808080;
constexpr QRgb FillB = 0xFF8080FF;

QRgb lineRgb()
{
    return ColorToQRgb(TMapPainter::LineColor);
}

LinedSurface linedSurface(const BenchMap &map)
{
    const qreal ratio = map.devicePixelRatioF();
    LinedSurface lined{QImage(map.size() * ratio, QImage::Format_RGB32), {}};
    lined.surface.setDevicePixelRatio(ratio);
    lined.surface.fill(ColorToQRgb(ColorToRGB(map.Color())));
    TCanvas canvas;
    canvas.SetSurface(&lined.surface);
    canvas.Pen().SetColor(TMapPainter::LineColor);
    TMapPainter(canvas).DrawLines();

    const int step = int(ratio); // whole ratios only
    for (const TStateDrawing &drawing : StatePaintOrder) {
        for (const TMapPoint &seed : drawing.seeds) {
            QPoint open(seed.x * step, seed.y * step);
            for (int i = 0; i < step * step && lined.surface.pixel(open) == lineRgb(); ++i)
                open = QPoint(seed.x * step + i % step, seed.y * step + i / step);
            lined.seeds.push_back(open);
        }
    }
    return lined;
}

void fillAll(QImage &surface, const std::vector<QPoint> &seeds, QRgb fill, int &painted)
{
    painted = 0;
    for (const QPoint seed : seeds)
        painted += Raster::FloodFillToBorder(surface, seed, lineRgb(), fill);
}

void benchPaint(benchmark::State &state, BenchMap *map)
{
    for ([[maybe_unused]] auto _ : state) {
        map->Paint();
        benchmark::DoNotOptimize(map->Canvas().Surface()->constBits());
    }
}

void benchFills(benchmark::State &state, LinedSurface lined)
{
    int painted = 0;
    bool odd = false;
    for ([[maybe_unused]] auto _ : state) {
        fillAll(lined.surface, lined.seeds, odd ? FillB : FillA, painted);
        odd = !odd;
        benchmark::DoNotOptimize(lined.surface.constBits());
    }
    state.counters["pixels"] = painted;
}

#ifdef PELMORA_HAVE_OPENCV
// OpenCV spreads over pixels equal to the seed's (zero tolerance, 4-connected);
// on the lined surface with every area in one colour that is the same area
// the border fill covers. The RGB32 pixels are seen as 32-bit integers.
void benchOpenCvFills(benchmark::State &state, LinedSurface lined)
{
    QImage &surface = lined.surface;
    cv::Mat mat(surface.height(), surface.width(), CV_32SC1, surface.bits(), surface.bytesPerLine());
    int painted = 0;
    bool odd = false;
    for ([[maybe_unused]] auto _ : state) {
        const double fill = double(qint32(odd ? FillB : FillA));
        painted = 0;
        for (const QPoint seed : lined.seeds)
            painted += cv::floodFill(mat, cv::Point(seed.x(), seed.y()), cv::Scalar(fill), nullptr, cv::Scalar(),
                                     cv::Scalar(), 4);
        odd = !odd;
        benchmark::DoNotOptimize(surface.constBits());
    }
    state.counters["pixels"] = painted;
}
#endif

// Writing as many pixels as the fills paint, with nothing to decide.
void benchFillFloor(benchmark::State &state, int pixels)
{
    std::vector<quint32> buffer(static_cast<std::size_t>(pixels));
    quint32 value = FillA;
    for ([[maybe_unused]] auto _ : state) {
        std::fill_n(buffer.begin(), pixels, value);
        value ^= FillA ^ FillB;
        benchmark::DoNotOptimize(buffer.data());
    }
    state.counters["pixels"] = pixels;
}

// An arrow key moving the focus ring between Kansas and Missouri, as the
// map handles it: the next state found, the ring taken off one state and
// drawn on the other on the map's picture, and the two states' rectangles
// shown on the window.
void benchRingMove(benchmark::State &state, BenchMap *map)
{
    map->activateWindow();
    QCoreApplication::processEvents();
    map->setFocus();
    map->SetCurrentState(TUSState::Kansas);
    if (!map->hasFocus()) {
        state.SkipWithError("the map has no keyboard focus");
        return;
    }
    QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
    QKeyEvent left(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
    for ([[maybe_unused]] auto _ : state) {
        QCoreApplication::sendEvent(map, map->CurrentState() == TUSState::Kansas ? &right : &left);
        benchmark::DoNotOptimize(map->Canvas().Surface()->constBits());
    }
    if (map->CurrentState() != TUSState::Kansas && map->CurrentState() != TUSState::Missouri)
        state.SkipWithError("the arrows led elsewhere");
}

// The paint's lines as the map draws them, without the fills and labels.
void benchLines(benchmark::State &state, BenchMap *map)
{
    const TMapPainter painter(map->Canvas());
    for ([[maybe_unused]] auto _ : state) {
        painter.DrawLines();
        benchmark::DoNotOptimize(map->Canvas().Surface()->constBits());
    }
}

// The fifty-one labels alone, in the map's font and colour.
void benchLabels(benchmark::State &state, BenchMap *map)
{
    TCanvas &canvas = map->Canvas();
    canvas.Brush().SetStyle(bsClear);
    for ([[maybe_unused]] auto _ : state) {
        for (const TStateDrawing &drawing : StatePaintOrder) {
            for (const TMapPoint &label : drawing.labels)
                canvas.TextOut(label.x, label.y, StateInfo(drawing.state).label.toString());
        }
        benchmark::DoNotOptimize(map->Canvas().Surface()->constBits());
    }
}

// Google Benchmark's console table, followed by the ratios that tell how
// near the paint is to its peers: each from the median CPU time per
// iteration of the benchmarks in this run.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    RatioReporter() : ConsoleReporter(OO_Tabular) {}

    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs) {
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                m_times[run.run_name.function_name].push_back(run.GetAdjustedCPUTime());
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        for (const char *at : {"", " at 2"}) {
            const std::string fills = std::string("Fills/51 span fills") + at;
            const std::string opencv = std::string("Fills/51 OpenCV floodFill") + at;
            const std::string paint = std::string("Paint/whole map") + at;
            ratio(std::string("51 span fills / OpenCV's 51 fills") + at, fills, opencv);
            ratio(std::string("51 span fills / fill_n floor") + at, fills, std::string("Fills/fill_n floor") + at);
            ratio(std::string("whole paint / OpenCV's 51 fills") + at, paint, opencv);
            ratio(std::string("lines alone / whole paint") + at, std::string("Paint/lines alone") + at, paint);
            ratio(std::string("labels alone / whole paint") + at, std::string("Paint/labels alone") + at, paint);
            ratio(std::string("ring move / whole paint") + at, std::string("Keys/ring move") + at, paint);
        }
        ratio("whole paint at 2 / whole paint at 1", "Paint/whole map at 2", "Paint/whole map");
    }

private:
    double median(const std::string &name) const
    {
        const auto found = m_times.find(name);
        if (found == m_times.end())
            return 0;
        std::vector<double> times = found->second;
        std::nth_element(times.begin(), times.begin() + std::ptrdiff_t(times.size() / 2), times.end());
        return times[times.size() / 2];
    }

    void ratio(const std::string &what, const std::string &part, const std::string &whole) const
    {
        const double a = median(part);
        const double b = median(whole);
        if (a > 0 && b > 0)
            std::printf("ratio %-45s %6.3f\n", what.c_str(), a / b);
    }

    std::map<std::string, std::vector<double>> m_times;
};

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication app(argc, argv);
    Application->Initialize();
    benchmark::Initialize(&argc, argv);

    // The default map as the program first shows it (silver states, labels
    // on), at ratio 1 and at 2.
    std::vector<std::unique_ptr<BenchMap>> maps;
    for (const int ratio : {1, 2}) {
        const std::string at = ratio == 1 ? "" : " at " + std::to_string(ratio);
        BenchMap *map = maps.emplace_back(std::make_unique<BenchMap>(ratio)).get();
        map->show();
        QCoreApplication::processEvents();

        const LinedSurface lined = linedSurface(*map);
        QImage scratch = lined.surface;
        int pixels = 0;
        fillAll(scratch, lined.seeds, FillA, pixels);

        // Each warms the processor and its caches first, whatever ran before it.
        const auto add = [&at](const char *name, auto &&...bench) {
            benchmark::RegisterBenchmark((name + at).c_str(), bench...)->MinWarmUpTime(0.1);
        };
        add("Paint/whole map", benchPaint, map);
        add("Paint/lines alone", benchLines, map);
        add("Paint/labels alone", benchLabels, map);
        add("Keys/ring move", benchRingMove, map);
        add("Fills/51 span fills", benchFills, lined);
#ifdef PELMORA_HAVE_OPENCV
        add("Fills/51 OpenCV floodFill", benchOpenCvFills, lined);
#endif
        add("Fills/fill_n floor", benchFillFloor, pixels);
    }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
