// A stream whose every write fails, as on a full disk.
#pragma once

#include <streambuf>

class SaidaQueFalha : public std::streambuf {
  protected:
    int_type overflow(int_type) override { return traits_type::eof(); }
    int sync() override { return -1; }
};
