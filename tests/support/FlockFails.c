/* flock as a file system without a lock service answers it: never a lock, ENOLCK. Preloaded
   into the game by the tests (LD_PRELOAD), it stands in for the C library's own. */
#include <errno.h>

int flock(int fd, int operation) {
  (void)fd;
  (void)operation;
  errno = ENOLCK;
  return -1;
}
