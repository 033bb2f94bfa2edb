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
