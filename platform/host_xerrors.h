// platform/host_xerrors.h: how X protocol errors are taken under SDL's x11
// video driver.
#pragma once

// Under the x11 driver: a request that names a window the server has already
// destroyed (SDL wakes its event wait through a window that another thread
// may just have closed) is passed over instead of ending the process, as
// Xlib's default handler does. Every other error goes to the handler that
// was installed before. Does nothing under other drivers; call it after the
// video subsystem has started.
void HostPassOverDeadWindowErrors();

// The same for the errors that come while the video ends, after SDL has put
// back the handler it found: call it before the video subsystem starts. It
// opens no connection, so it is harmless under other drivers.
void HostPassOverDeadWindowErrorsBeforeVideo();
