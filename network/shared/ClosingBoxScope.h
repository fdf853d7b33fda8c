#pragma once
// Marks that a box which ends a network session is open, for exactly as
// long as the box is: set when the box opens, given back its earlier value
// however the box ends. Whatever else would end the session while the box
// is up reads the mark and leaves the end to the box.

class CClosingBoxScope {
public:
    explicit CClosingBoxScope(bool& open) : m_open(open), m_outer(open) { m_open = true; }
    ~CClosingBoxScope() { m_open = m_outer; }
    CClosingBoxScope(const CClosingBoxScope&) = delete;
    CClosingBoxScope& operator=(const CClosingBoxScope&) = delete;

private:
    bool& m_open;
    bool m_outer;
};
