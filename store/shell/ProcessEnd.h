#pragma once

// Ends the store program's process. The real one leaves the event loops so that
// every window and connection is torn down in order (connections commit when
// they close); tests record the call instead.
class ProcessEnd {
public:
    virtual ~ProcessEnd() = default;
    virtual void endProcess(int exitCode) = 0;
    virtual bool ended() const = 0;
};

// Quits every running event loop. Called before the main loop runs, it only
// records the request: main() looks at ended() before entering the loop.
class ApplicationEnd : public ProcessEnd {
public:
    void endProcess(int exitCode) override;
    bool ended() const override { return m_ended; }
    int exitCode() const { return m_code; }

private:
    bool m_ended = false;
    int m_code = 0;
};
