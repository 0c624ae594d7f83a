// The console program under node (veszt.js, NODERAWFS): what emscripten's
// runtime does not do as the native program does, set right before main runs
// (once the runtime has made its standard streams).
// The run's language from the environment, as natively (before the C library reads its environment).
Module['preRun'] = [function () { if (process.env.VESZT_NYELV !== undefined) ENV['VESZT_NYELV'] = process.env.VESZT_NYELV; }];
Module['onRuntimeInitialized'] = function () {
  var fs = require('fs');
  var tty = require('tty');
  // The standard streams all count as terminals here, and have no path for
  // fstat; the wait, the console's flushing and a report named /dev/stdout
  // need the truth.
  for (var fd = 0; fd < 3; ++fd) {
    FS.streams[fd].tty = tty.isatty(fd);
    FS.streams[fd].path = '/proc/self/fd/' + fd;
  }
  // Node opens /dev/null read-write for a standard stream that was closed
  // (>&-); a shell's /dev/null for output is write-only. Writing to a closed
  // standard output fails natively, and does here too.
  var zart = function (fd) {
    try {
      if (fs.readlinkSync('/proc/self/fd/' + fd) !== '/dev/null') return false;
      var jelzok = /flags:\s*([0-7]+)/.exec(fs.readFileSync('/proc/self/fdinfo/' + fd, 'latin1'));
      return jelzok !== null && (parseInt(jelzok[1], 8) & 3) === 2;
    } catch (e) {
      return false;
    }
  };
  var zartak = [false, zart(1), zart(2)];
  // The runtime reads and writes every file it opens at an offset (pread),
  // which a pipe refuses: a FIFO or <(...) as the input read as empty, as a
  // report it failed. What is no regular file is read and written where it is.
  var nyit = FS.open;
  FS.open = function () {
    var stream = nyit.apply(this, arguments);
    if (stream && !stream.stream_ops && typeof stream.nfd === 'number') {
      try {
        var st = fs.fstatSync(stream.nfd);
        if (!st.isFile() && !st.isBlockDevice()) stream.seekable = false;
      } catch (e) {
      }
    }
    return stream;
  };
  // A failure node names with a code emscripten does not know (a write past
  // 2 GiB of memory gave ERR_OUT_OF_RANGE) came back as no error at all, and
  // the C library retried it for ever: it is an input/output error.
  ['read', 'write'].forEach(function (nev) {
    var eredeti = FS[nev];
    FS[nev] = function (stream) {
      if (nev === 'write' && stream && stream.fd < 3 && zartak[stream.fd]) throw new FS.ErrnoError(8);  // EBADF
      try {
        return eredeti.apply(this, arguments);
      } catch (e) {
        if (e instanceof FS.ErrnoError && typeof e.errno === 'number') throw e;
        throw new FS.ErrnoError(29);  // EIO
      }
    };
  });
};

// The temporary files' watcher: a process of its own, out of the terminal's
// reach (its own session), started before the first file is made. It is told
// each file's name (a line, an absolute path) as soon as there is one, and
// removes them all when this process ends without having said "k" (done, a
// line of its own) first. A signal cannot be handled here while the files are
// written: node's only thread is busy.
Module['vesztOrzo'] = function () {
  var kod = "var k='';process.stdin.on('data',d=>k+=d);process.stdin.on('error',()=>{});" +
    "process.stdin.on('end',()=>{var s=k.split('\\n');if(s.indexOf('k')<0)" +
    "for(var n of s)if(n)try{require('fs').unlinkSync(n)}catch(e){}})";
  try {
    var o = require('child_process').spawn(process.execPath, ['-e', kod],
                                           {detached: true, stdio: ['pipe', 'ignore', 'ignore']});
    o.on('error', function () {});
    o.unref();
    Module['orzo'] = o;
  } catch (e) {
    Module['orzo'] = null;
  }
};
var orzonek = function (szoveg) {
  var o = Module['orzo'];
  if (!o) return;
  try {
    require('fs').writeSync(o.stdin._handle.fd, szoveg);
  } catch (e) {
  }
};
Module['vesztOrzoNev'] = function (nev) {
  orzonek(require('path').resolve(nev) + '\n');
};
Module['vesztOrzoEl'] = function () {
  orzonek('k\n');
  Module['orzo'] = null;
};

// The wait on a terminal: one key, no echo, no Enter, as natively; stty sets
// the mode of the terminal on standard input and puts it back.
Module['vesztNyers'] = function () {
  var cp = require('child_process');
  var r = cp.spawnSync('stty', ['-g'], {stdio: [0, 'pipe', 'ignore']});
  if (r.status !== 0) return 0;
  Module['sttyMod'] = String(r.stdout).trim();
  return cp.spawnSync('stty', ['-icanon', '-echo', 'min', '1', 'time', '0'], {stdio: [0, 'ignore', 'ignore']})
    .status === 0 ? 1 : 0;
};
Module['vesztNyersVege'] = function () {
  var cp = require('child_process');
  var fs = require('fs');
  cp.spawnSync('stty', ['min', '0', 'time', '0'], {stdio: [0, 'ignore', 'ignore']});
  var b = Buffer.alloc(64);
  try {
    while (fs.readSync(0, b, 0, 64, null) > 0) {
    }
  } catch (e) {
  }
  cp.spawnSync('stty', [Module['sttyMod']], {stdio: [0, 'ignore', 'ignore']});
};
