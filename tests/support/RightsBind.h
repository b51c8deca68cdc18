// Permission bits that bind the superuser too, for as long as a RightsBind lives. The build
// machines run the tests as the superuser, who reads, writes and lists whatever the bits say;
// with its power to override them set aside (CAP_DAC_OVERRIDE and CAP_DAC_READ_SEARCH taken out
// of the effective set, kept in the permitted one and put back at the end), a file without read
// rights stops it as it stops any player. For any other user it changes nothing. It acts on the
// calling thread only: the tests run on one.
#pragma once

#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace kestrano::testing {

class RightsBind {
 public:
  RightsBind() {
    if (::syscall(SYS_capget, &header_, saved_) != 0) {
      ADD_FAILURE() << "cannot read the capabilities of the tests";
      return;
    }
    __user_cap_data_struct lowered[2] = {saved_[0], saved_[1]};
    for (const int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH}) {
      lowered[CAP_TO_INDEX(capability)].effective &= ~CAP_TO_MASK(capability);
    }
    lowered_ = ::syscall(SYS_capset, &header_, lowered) == 0;
    if (!lowered_) {
      ADD_FAILURE() << "cannot set aside the power to override permission bits";
    }
  }
  ~RightsBind() {
    if (lowered_) {
      ::syscall(SYS_capset, &header_, saved_);
    }
  }
  RightsBind(const RightsBind&) = delete;
  RightsBind& operator=(const RightsBind&) = delete;

 private:
  __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct saved_[2]{};
  bool lowered_ = false;
};

}  // namespace kestrano::testing
