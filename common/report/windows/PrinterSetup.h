#pragma once

class QPrinter;
class QWidget;

// The system's printer dialog, behind a port so that tests can script it.
class PrinterSetup {
public:
    virtual ~PrinterSetup() = default;
    // Lets the user choose and set up the printer; true when accepted.
    virtual bool choose(QPrinter& printer, QWidget* parent) = 0;
    // Whether the system has any printer to choose.
    virtual bool printerInstalled() const = 0;
};

class SystemPrinterSetup : public PrinterSetup {
public:
    bool choose(QPrinter& printer, QWidget* parent) override;
    bool printerInstalled() const override;
};
