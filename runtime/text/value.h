// Value: a number-or-text value (function parameters and results, dictionary entries).
// Layout: a kind byte, then the payload at offset 8: a double (kind 0) or a RuntimeString
// (kind 1) sharing the same storage. A Value owns its text's heap buffer while it is a text.
#pragma once

#include <cstdint>
#include <new>
#include <utility>

#include "runtime/text/runtime_string.h"

class Value {
public:
    enum Kind : uint8_t { number_kind = 0, text_kind = 1 };

    Value() noexcept : kind_(number_kind), number_(0.0) {}
    Value(double number) noexcept : kind_(number_kind), number_(number) {}
    explicit Value(const RuntimeString& text) : kind_(text_kind), text_(text) {}
    explicit Value(RuntimeString&& text) noexcept : kind_(text_kind), text_(std::move(text)) {}

    Value(const Value& other) : kind_(other.kind_)
    {
        if (kind_ == text_kind) {
            new (&text_) RuntimeString(other.text_);
        } else {
            number_ = other.number_;
        }
    }
    Value(Value&& other) noexcept : kind_(other.kind_)
    {
        if (kind_ == text_kind) {
            new (&text_) RuntimeString(std::move(other.text_));
        } else {
            number_ = other.number_;
        }
    }
    Value& operator=(const Value& other)
    {
        assign(other);
        return *this;
    }
    Value& operator=(Value&& other) noexcept
    {
        if (this == &other) {
            return *this;
        }
        if (other.kind_ == text_kind) {
            if (kind_ == text_kind) {
                text_ = std::move(other.text_);
            } else {
                new (&text_) RuntimeString(std::move(other.text_));
                kind_ = text_kind;
            }
        } else {
            set_number(other.number_);
        }
        return *this;
    }
    ~Value()
    {
        if (kind_ == text_kind) {
            text_.~RuntimeString();
        }
    }

    uint8_t kind() const noexcept { return kind_; }
    bool is_number() const noexcept { return kind_ != text_kind; }
    bool is_text() const noexcept { return kind_ == text_kind; }

    // The number of a number value; 0 for a text value (text is not parsed here).
    double number() const noexcept { return kind_ == text_kind ? 0.0 : number_; }
    // The text of a text value; only valid while is_text().
    const RuntimeString& text() const noexcept { return text_; }
    RuntimeString& text() noexcept { return text_; }

    void set_number(double number) noexcept
    {
        if (kind_ == text_kind) {
            text_.~RuntimeString();
            kind_ = number_kind;
        }
        number_ = number;
    }
    void set_text(const char* bytes, uint32_t count)
    {
        if (kind_ != text_kind) {
            new (&text_) RuntimeString();
            kind_ = text_kind;
        }
        text_.assign(bytes, count);
    }
    void set_text(const RuntimeString& text)
    {
        if (kind_ == text_kind) {
            text_.assign(text);
        } else {
            new (&text_) RuntimeString(text);
            kind_ = text_kind;
        }
    }

    // Text to text copies the characters into this value's text (keeping its buffer); a number
    // over a text frees the text; a text over a number makes a copy; number to number copies.
    void assign(const Value& source)
    {
        if (this == &source) {
            return;
        }
        if (source.kind_ == text_kind) {
            set_text(source.text_);
        } else {
            set_number(source.number_);
        }
    }

    // Frees a text and leaves the number 0.
    void reset() noexcept { set_number(0.0); }

    // out = the text of a text value, or the shortest round-trip text of the number.
    void to_text_shortest(RuntimeString& out) const;

private:
    uint8_t kind_;
    union {
        double number_;
        RuntimeString text_;
    };
};

static_assert(sizeof(Value) == 72, "kind byte, padding, then the 64-byte payload");

// Free form of Value::to_text_shortest.
void value_to_text_shortest(RuntimeString& out, const Value& value);
