// The page's side of the game's platform calls, linked into the game with --js-library. The page
// (index.html) supplies `Module.page`, whose methods these call, and `Module.art`, the art's index
// and the files fetched so far.
mergeInto(LibraryManager.library, {
  // SDL's sound, built apart from emscripten, needs these two; the page mounts the art (ARTFS).
  dm_page_frames_started__deps: ['$autoResumeAudioContext', '$dynCall', '$ARTFS'],
  dm_page_frames_started: function () {
    Module.page.framesStarted();
  },
  dm_page_first_frame: function () {
    Module.page.firstFrame();
  },
  // How long a frame of the game took, for the page's statistics.
  dm_page_frame: function (ms) {
    Module.page.frame(ms);
  },
  // The scene now playing, as document.body.dataset.scene.
  dm_page_scene: function (name) {
    document.body.dataset.scene = UTF8ToString(name);
  },
  dm_page_finished: function (code) {
    Module.page.finished(code);
  },

  // The saves: whether the browser keeps them, and handing a change on to IndexedDB.
  dm_page_storage_ok: function () {
    return Module.page && Module.page.storageOk ? 1 : 0;
  },
  dm_page_persist: function () {
    if (Module.page && Module.page.persist) Module.page.persist();
  },

  // Whether a file of the art is here to be read whole: 1 here (or no file of the art), 0 on its way
  // (asked for now), -1 when it cannot arrive.
  dm_page_art_ready: function (file) {
    return Module.art.ready(UTF8ToString(file));
  },

  // An address, in a new tab that gets no hold on this one.
  dm_page_open: function (url) {
    window.open(UTF8ToString(url), '_blank', 'noopener');
    return 1;
  },

  // A file made by the game (a photo, a script's screenshot), offered as a download under `name`.
  // False when the browser refuses it.
  dm_page_download: function (data, size, name, mime) {
    try {
      var bytes = HEAPU8.slice(data, data + size);
      var blob = new Blob([bytes], { type: UTF8ToString(mime) });
      var a = document.createElement('a');
      a.href = URL.createObjectURL(blob);
      a.download = UTF8ToString(name);
      a.rel = 'noopener';
      document.body.appendChild(a);
      a.click();
      a.remove();
      setTimeout(function () { URL.revokeObjectURL(a.href); }, 60000);
      return Module.page && Module.page.refuseDownloads ? 0 : 1;
    } catch (e) {
      return 0;
    }
  },

  // The art folder: every file of the art's index is there from the start with its size, so the game
  // sees the folder as the desktop's. A sprite's header and the end of the file (what the game reads
  // to size a sprite and to check its half-size copy) come with the index; the rest of a file is there
  // once it was fetched (Module.art.fetchNow fetches a file the game reads before it arrived).
  $ARTFS: {
    DIR_MODE: 16384 | 365 /* S_IFDIR 0555 */,
    FILE_MODE: 32768 | 292 /* S_IFREG 0444 */,
    mount: function (mount) {
      var root = ARTFS.createNode(null, '/', ARTFS.DIR_MODE, null);
      var dirs = { '': root };
      var files = Module.art.index.files;
      Object.keys(files).forEach(function (path) {
        var parts = path.split('/');
        var parent = root, sofar = '';
        for (var i = 0; i < parts.length - 1; i++) {
          sofar += (i ? '/' : '') + parts[i];
          if (!dirs[sofar]) dirs[sofar] = ARTFS.createNode(parent, parts[i], ARTFS.DIR_MODE, null);
          parent = dirs[sofar];
        }
        ARTFS.createNode(parent, parts[parts.length - 1], ARTFS.FILE_MODE, path);
      });
      return root;
    },
    createNode: function (parent, name, mode, path) {
      var node = FS.createNode(parent, name, mode);
      node.mode = mode;
      node.node_ops = ARTFS.node_ops;
      node.stream_ops = ARTFS.stream_ops;
      node.timestamp = Date.now();
      if (path !== null) {
        node.artPath = path;
        node.size = Module.art.index.files[path].size;
      } else {
        node.size = 4096;
        node.contents = {};
      }
      if (parent) parent.contents[name] = node;
      return node;
    },
    node_ops: {
      getattr: function (node) {
        var t = new Date(node.timestamp);
        return { dev: 7, ino: node.id, mode: node.mode, nlink: 1, uid: 0, gid: 0, rdev: 0, size: node.size,
                 atime: t, mtime: t, ctime: t, blksize: 4096, blocks: Math.ceil(node.size / 4096) };
      },
      setattr: function () { throw new FS.ErrnoError(63 /* EPERM */); },
      lookup: function () { throw new FS.ErrnoError(44 /* ENOENT */); },
      mknod: function () { throw new FS.ErrnoError(63); },
      rename: function () { throw new FS.ErrnoError(63); },
      unlink: function () { throw new FS.ErrnoError(63); },
      rmdir: function () { throw new FS.ErrnoError(63); },
      readdir: function (node) { return ['.', '..'].concat(Object.keys(node.contents)); },
      symlink: function () { throw new FS.ErrnoError(63); },
      readlink: function () { throw new FS.ErrnoError(28 /* EINVAL */); },
    },
    stream_ops: {
      open: function (stream) {
        if (FS.isFile(stream.node.mode) && (stream.flags & 3) !== 0) throw new FS.ErrnoError(2 /* EACCES */);
      },
      read: function (stream, buffer, offset, length, position) {
        var node = stream.node, size = node.size;
        if (position >= size) return 0;
        var end = Math.min(size, position + length);
        var bytes = Module.art.bytes(node.artPath, position, end);
        if (!bytes) bytes = Module.art.fetchNow(node.artPath) && Module.art.bytes(node.artPath, position, end);
        if (!bytes) throw new FS.ErrnoError(29 /* EIO: the file did not arrive */);
        buffer.set(bytes, offset);
        return bytes.length;
      },
      write: function () { throw new FS.ErrnoError(29); },
      llseek: function (stream, offset, whence) {
        var position = offset;
        if (whence === 1) position += stream.position;
        else if (whence === 2) position += stream.node.size;
        if (position < 0) throw new FS.ErrnoError(28);
        return position;
      },
    },
  },

  // The page mounts the art and the saves before the game starts.
  $ARTFS__postset: 'Module["ARTFS"] = ARTFS; Module["IDBFS"] = IDBFS;',
  $ARTFS__deps: ['$FS', '$IDBFS'],
});
