// A tabbed page control whose tabs wrap into several rows when they do not fit
// in one, so every page's caption stays visible in a narrow fixed window.
#pragma once

#include <QStackedWidget>
#include <QWidget>

namespace peg {

class TabRows;

class PageControl : public QWidget {
    Q_OBJECT

public:
    explicit PageControl(QWidget* parent = nullptr);

    void addPage(QWidget* page, const QString& caption);
    int count() const { return stack_->count(); }
    QWidget* page(int index) const { return stack_->widget(index); }
    QString caption(int index) const { return captions_.value(index); }
    int currentIndex() const { return stack_->currentIndex(); }
    QWidget* currentPage() const { return stack_->currentWidget(); }
    void setCurrentIndex(int index);
    void setCurrentPage(QWidget* page) { setCurrentIndex(stack_->indexOf(page)); }
    // The focusable row of tabs.
    QWidget* tabRows() const;

signals:
    void currentChanged(int index);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    friend class TabRows;
    void arrange();

    QStringList captions_;
    TabRows* rows_;
    QStackedWidget* stack_;
};

}  // namespace peg
