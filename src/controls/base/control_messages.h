// The private messages of the common message map, which every control and the window answer: the reflected item
// and command messages, a frame change, a window shortcut, the deferred refresh, the property writes and reads
// and the window creations from another thread, and the control query.
#ifndef CONTROLS_BASE_CONTROL_MESSAGES_H_
#define CONTROLS_BASE_CONTROL_MESSAGES_H_

#include <ox220obj/private_messages.h>

#endif  // CONTROLS_BASE_CONTROL_MESSAGES_H_
