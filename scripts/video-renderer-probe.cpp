// A window of the given size that plays a file through libmpv's render API, drawn either by the
// software renderer into an image that a widget paints (as the player does) or by the OpenGL
// renderer into a QOpenGLWidget; nothing else. measure-video-renderers.sh compares the two.
//
//   video-renderer-probe sw|gl WIDTH HEIGHT FILE

#include <QApplication>
#include <QImage>
#include <QMetaObject>
#include <QOpenGLContext>
#include <QOpenGLWidget>
#include <QPainter>
#include <QWidget>

#include <mpv/client.h>
#include <mpv/render.h>
#include <mpv/render_gl.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Makes the mpv core that either view draws from. It runs after QApplication is constructed,
// because Qt sets the process locale there and would undo the next line.
mpv_handle* startMpv() {
    // mpv reads and writes numbers with a decimal point and refuses to create a core under another
    // numeric locale.
    std::setlocale(LC_NUMERIC, "C");
    mpv_handle* mpv = mpv_create();
    // vo=libmpv sends the video to the render API instead of a window of mpv's own, and hwdec=no
    // keeps decoding on the CPU for both views, so that the drawing is what differs between them.
    for (const char* option :
         {"config=no", "vo=libmpv", "ao=pipewire,pulse,alsa,null", "hwdec=no", "osd-level=0",
          "terminal=no", "input-default-bindings=no", "audio-display=no"}) {
        // Splits at the first equals sign: "ao=pipewire,pulse,alsa,null" gives the name "ao" and
        // the rest as its value. Each entry must contain one, since the pointer is used unchecked.
        const char* equals = std::strchr(option, '=');
        const std::string name(option, equals);
        mpv_set_option_string(mpv, name.c_str(), equals + 1);
    }
    // Comes after the options, as some of them, config among them, only count before
    // initialisation.
    mpv_initialize(mpv);
    return mpv;
}

// Only starts the loading; the file opens and plays on mpv's own threads.
void load(mpv_handle* mpv, const char* file) {
    const char* command[] = {"loadfile", file, nullptr};
    mpv_command(mpv, command);
}

// Software: the frame drawn into aligned memory on the GUI thread, then painted.
class SoftwareView : public QWidget {
  public:
    explicit SoftwareView(mpv_handle* mpv) {
        // Tells Qt not to clear the background before each paint, as the frame covers the widget.
        setAttribute(Qt::WA_OpaquePaintEvent);
        char type[] = MPV_RENDER_API_TYPE_SW;
        mpv_render_param params[] = {{MPV_RENDER_PARAM_API_TYPE, type}, {}};
        mpv_render_context_create(&render_, mpv, params);
        mpv_render_context_set_update_callback(
            render_,
            [](void* self) {
                // mpv calls this from a thread of its own, where neither widgets nor the render
                // API may be used. The queued call moves the work to the GUI thread.
                QMetaObject::invokeMethod(static_cast<SoftwareView*>(self),
                                          &SoftwareView::takeUpdate, Qt::QueuedConnection);
            },
            this);
    }
    ~SoftwareView() override { mpv_render_context_free(render_); }

  protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).drawImage(0, 0, image_); }

  private:
    // Runs on the GUI thread like paintEvent, so image_ needs no lock.
    void takeUpdate() {
        // Other updates carry no new frame, and the image already painted stays valid.
        if (!(mpv_render_context_update(render_) & MPV_RENDER_UPDATE_FRAME))
            return;
        // True for the first frame too, when image_ is still empty and free() gets a null pointer.
        if (image_.size() != size()) {
            std::free(memory_);
            // Rounds each row up to a multiple of 64 bytes, which keeps every row aligned and
            // gives aligned_alloc a size it accepts: a width of 1281 needs 5124 bytes and gets
            // 5184.
            const std::size_t stride = (width() * 4 + 63) / 64 * 64;
            memory_ = std::aligned_alloc(64, stride * height());
            // The image only wraps memory_ and does not own it, so the two must be replaced
            // together.
            image_ = QImage(static_cast<uchar*>(memory_), width(), height(),
                            static_cast<qsizetype>(stride), QImage::Format_RGB32);
        }
        int size[2] = {width(), height()};
        // Byte order blue, green, red, padding: how Format_RGB32 lies in memory on a little-endian
        // machine. Change both or neither.
        char format[] = "bgr0";
        std::size_t stride = image_.bytesPerLine();
        mpv_render_param params[] = {{MPV_RENDER_PARAM_SW_SIZE, size},
                                     {MPV_RENDER_PARAM_SW_FORMAT, format},
                                     {MPV_RENDER_PARAM_SW_STRIDE, &stride},
                                     {MPV_RENDER_PARAM_SW_POINTER, image_.bits()},
                                     {}};
        mpv_render_context_render(render_, params);
        update();
    }

    mpv_render_context* render_ = nullptr;
    void* memory_ = nullptr;
    QImage image_;
};

// OpenGL: mpv draws into the widget's framebuffer object.
class OpenGlView : public QOpenGLWidget {
  public:
    // Only keeps the handle: there is no OpenGL context yet, so the renderer waits for
    // initializeGL.
    explicit OpenGlView(mpv_handle* mpv) : mpv_(mpv) {}
    ~OpenGlView() override {
        // Freeing the renderer deletes its OpenGL objects, which needs their context current.
        makeCurrent();
        mpv_render_context_free(render_);
    }

  protected:
    void initializeGL() override {
        // mpv looks up its OpenGL functions through this while Qt has the widget's context
        // current.
        mpv_opengl_init_params gl{[](void*, const char* name) -> void* {
                                      return reinterpret_cast<void*>(
                                          QOpenGLContext::currentContext()->getProcAddress(name));
                                  },
                                  nullptr};
        char type[] = MPV_RENDER_API_TYPE_OPENGL;
        mpv_render_param params[] = {
            {MPV_RENDER_PARAM_API_TYPE, type}, {MPV_RENDER_PARAM_OPENGL_INIT_PARAMS, &gl}, {}};
        if (mpv_render_context_create(&render_, mpv_, params) < 0)
            std::fprintf(stderr, "probe: no OpenGL renderer\n");
        mpv_render_context_set_update_callback(
            render_,
            [](void* self) {
                QMetaObject::invokeMethod(static_cast<OpenGlView*>(self), &OpenGlView::takeUpdate,
                                          Qt::QueuedConnection);
            },
            this);
    }
    void paintGL() override {
        // The framebuffer is measured in device pixels: a widget 1280 wide at a ratio of 1.5 is
        // drawn 1920 wide.
        const qreal ratio = devicePixelRatioF();
        // Asked for on each paint, because Qt draws the widget into a framebuffer of its own, not
        // number 0, and makes a new one on resize.
        mpv_opengl_fbo fbo{static_cast<int>(defaultFramebufferObject()),
                           static_cast<int>(width() * ratio), static_cast<int>(height() * ratio),
                           0};
        // OpenGL counts rows from the bottom, so without the flip the picture would stand on its
        // head.
        int flip = 1;
        mpv_render_param params[] = {
            {MPV_RENDER_PARAM_OPENGL_FBO, &fbo}, {MPV_RENDER_PARAM_FLIP_Y, &flip}, {}};
        mpv_render_context_render(render_, params);
    }

  private:
    // Unlike the software view, it draws nothing here: update() leads to paintGL, where the
    // context is current.
    void takeUpdate() {
        if (mpv_render_context_update(render_) & MPV_RENDER_UPDATE_FRAME)
            update();
    }

    // Borrowed: main destroys the core after the view.
    mpv_handle* mpv_;
    mpv_render_context* render_ = nullptr;
};

} // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s sw|gl WIDTH HEIGHT FILE\n", argv[0]);
        return 2;
    }
    // Any word other than "sw" selects the OpenGL view.
    const bool software = std::strcmp(argv[1], "sw") == 0;
    // As the player does; the OpenGL renderer needs Qt's GL integration.
    if (software)
        qputenv("QT_XCB_GL_INTEGRATION", "none");
    QApplication app(argc, argv);
    mpv_handle* mpv = startMpv();
    QWidget* view = software ? static_cast<QWidget*>(new SoftwareView(mpv))
                             : static_cast<QWidget*>(new OpenGlView(mpv));
    view->setWindowFlag(Qt::FramelessWindowHint);
    view->setGeometry(0, 0, std::atoi(argv[2]), std::atoi(argv[3]));
    view->show();
    // Loaded once the view is shown, since vo=libmpv needs a render context to put video on, and
    // the OpenGL view makes its own only while being shown.
    load(mpv, argv[4]);
    const int status = app.exec();
    // The view goes first, because its render context must be freed before the core it belongs to.
    delete view;
    mpv_terminate_destroy(mpv);
    return status;
}
