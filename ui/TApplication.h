#pragma once
// The application object: start-up in the order Initialize, MainFormOnTaskBar,
// CreateForm, Run, and the one place where failures of event handlers end up.
// Qt lets no exception cross its event loop, so each handler is wrapped where
// its event is delivered (Guarded), and notify() is the last net.

#include <QApplication>
#include <QString>

#include <exception>
#include <memory>
#include <utility>
#include <vector>

class TApplication : public QApplication {
public:
    TApplication(int& argc, char** argv);
    ~TApplication() override;

    // Looks up the family of the window's fonts (ui/FormFonts.h). Call before
    // creating a form.
    void Initialize();

    // True: the main window is a normal window with its own taskbar button.
    // False: it is marked as a utility window, which taskbars leave out.
    bool MainFormOnTaskBar = false;

    // Creates a form owned by the application; the first one created is the main window.
    template <class Form>
    void CreateForm(Form*& reference) {
        auto form = std::make_unique<Form>();
        reference = form.get();
        if (mainForm_ == nullptr) mainForm_ = form.get();
        forms_.push_back(std::move(form));
    }

    QWidget* MainForm() const;

    // Shows the main window, centred with its frame on the primary screen (the
    // frame's top-left corner on the screen when the screen is smaller), and
    // dispatches events until it closes. Returns at once when no form was created.
    int Run();

    // The title of the error box, from the executable's file name.
    QString Title() const;

    // The error box for a failure, modal over the active window.
    void ShowException(const std::exception& error);

    bool notify(QObject* receiver, QEvent* event) override;

private:
    std::vector<std::unique_ptr<QWidget>> forms_;
    QWidget* mainForm_ = nullptr;
};

extern TApplication* Application;

// An event handler whose failure is reported in the error box instead of
// leaving through Qt's event delivery.
template <class Handler>
auto Guarded(Handler handler) {
    return [handler = std::move(handler)] {
        try {
            handler();
        } catch (const std::exception& error) {
            Application->ShowException(error);
        }
    };
}
