#!/usr/bin/env python3
"""Lays out the web build's static folder: the page, its manifest, service worker and icons (web/),
the art (a native build's resource folder) under art/ with its index, and a .gz copy beside every
file that compresses, for a server that sends them.

    web-site.py --site build/web --web web --art build/release/resources --game build/release/doll-makeover \
                --tour scripts/tour.txt

The index lists every file of the art with its size, the bytes the game reads to size a sprite (its
header chunks, up to the start of its picture data) and its last 16 bytes (the half-size copies' mark),
so the page can show the game the whole folder before any file arrived. It also lists the order in
which the game opens the files when it plays the tour, at half and at full size, and how many of them
the first screen needs: the page fetches those first, then the rest in that order while the game plays.
"""
import argparse, base64, ctypes, ctypes.util, gzip, hashlib, json, os, shutil, struct, subprocess, sys, tempfile, threading

COMPRESSIBLE = {'.js', '.wasm', '.html', '.json', '.webmanifest', '.txt', '.ttf', '.wav'}


def png_head(data):
    """The signature and every chunk before the first IDAT, with IDAT's length and type."""
    if data[:8] != b'\x89PNG\r\n\x1a\n':
        return data[:64]
    at = 8
    while at + 8 <= len(data):
        length, kind = struct.unpack('>I4s', data[at:at + 8])
        if kind == b'IDAT':
            return data[:at + 8]
        at += 12 + length
    return data[:at]


def wav_head(data):
    """The RIFF header and every chunk header up to and with the data chunk's."""
    at = 12
    while at + 8 <= len(data):
        kind, length = data[at:at + 4], struct.unpack('<I', data[at + 4:at + 8])[0]
        if kind == b'data':
            return data[:at + 8]
        at += 8 + length + (length & 1)
    return data[:at]


def record_opens(game, art, tour, size, work):
    """The art files the native game opens while it plays the tour at this window size, in order of
    first opening, and how many of them it opened before its first screenshot."""
    libc = ctypes.CDLL(ctypes.util.find_library('c'), use_errno=True)
    fd = libc.inotify_init()
    if fd < 0:
        sys.exit('web-site: inotify is not available')
    IN_OPEN, IN_CREATE = 0x20, 0x100
    watches = {}
    for root, dirs, _ in os.walk(art):
        wd = libc.inotify_add_watch(fd, root.encode(), IN_OPEN)
        watches[wd] = os.path.relpath(root, art)
    shots = os.path.join(work, 'shots')
    os.makedirs(os.path.join(shots, 'tour'), exist_ok=True)
    shot_wd = libc.inotify_add_watch(fd, os.path.join(shots, 'tour').encode(), IN_CREATE)
    order, seen, first_shot = [], set(), [None]
    done = threading.Event()

    def read_events():
        while True:
            n = os.read(fd, 65536)
            at = 0
            while at < len(n):
                wd, mask, cookie, length = struct.unpack_from('iIII', n, at)
                name = n[at + 16:at + 16 + length].rstrip(b'\0').decode()
                at += 16 + length
                if wd == shot_wd:
                    if first_shot[0] is None:
                        first_shot[0] = len(order)
                    continue
                if wd in watches and name:
                    rel = os.path.normpath(os.path.join(watches[wd], name))
                    if os.path.isfile(os.path.join(art, rel)) and rel not in seen:
                        seen.add(rel)
                        order.append(rel)
            if done.is_set():
                return

    reader = threading.Thread(target=read_events, daemon=True)
    reader.start()
    env = dict(os.environ, SDL_VIDEODRIVER='offscreen', SDL_AUDIODRIVER='dummy')
    subprocess.run([game, '--headless', '--size', size, '--resources', art, '--data-dir', os.path.join(work, 'data-' + size),
                    '--pictures-dir', os.path.join(work, 'pictures'), '--clock', '2024-05-10 12:00:00', '--seed', '7',
                    '--script', tour], cwd=shots, env=env, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    # A last event of our own marks the end of the queue.
    open(os.path.join(shots, 'tour', 'end'), 'w').close()
    done.set()
    reader.join(timeout=10)
    os.close(fd)
    return order, first_shot[0] if first_shot[0] is not None else len(order)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('--site', required=True)
    ap.add_argument('--web', required=True)
    ap.add_argument('--art', required=True)
    ap.add_argument('--game', required=True, help='the native game, played through the tour to learn the art order')
    ap.add_argument('--tour', required=True)
    ap.add_argument('--icons', help='folder of the icons drawn by the art generator')
    a = ap.parse_args()
    site, art = a.site, os.path.abspath(a.art)
    os.makedirs(site, exist_ok=True)

    # The art, and its index.
    files = {}
    art_out = os.path.join(site, 'art')
    for root, _, names in os.walk(art):
        for n in sorted(names):
            src = os.path.join(root, n)
            rel = os.path.relpath(src, art)
            if n.startswith('.'):
                continue
            data = open(src, 'rb').read()
            entry = {'size': len(data), 'hash': hashlib.sha256(data).hexdigest()[:16]}
            if n.endswith('.png') or n.endswith('.wav'):
                head = png_head(data) if n.endswith('.png') else wav_head(data)
                entry['head'] = base64.b64encode(head).decode()
                entry['tail'] = base64.b64encode(data[-16:]).decode()
            files[rel] = entry
            dst = os.path.join(art_out, rel)
            os.makedirs(os.path.dirname(dst), exist_ok=True)
            if not os.path.exists(dst) or open(dst, 'rb').read() != data:
                shutil.copyfile(src, dst)

    with tempfile.TemporaryDirectory() as work:
        half, half_start = record_opens(a.game, art, os.path.abspath(a.tour), '540x960', work)
        full, full_start = record_opens(a.game, art, os.path.abspath(a.tour), '1080x1920', work)

    def needed(order, start, halves):
        # The tour's files in the order it opened them, the first screen's first; then the rest of the
        # art of that size.
        # A full-size sprite whose half-size copy is read may still be read whole where it is drawn at
        # another size: the first screen goes without it (its header is in the index), the rest of the
        # order keeps it where the game first opened it.
        opened = set(order)
        keep = list(order)
        first = [p for p in order[:start] if 'Half/' + p not in opened]
        # Sound waits for the player's first touch anyway, and the game takes it when it comes.
        sounds = [p for p in first if p.endswith('.wav')]
        first = [p for p in first if not p.endswith('.wav')]
        keep = first + sounds + [p for p in keep if p not in set(first) and p not in set(sounds)]
        if not halves:
            keep = [p for p in keep if not p.startswith('Half/')]
        first = len(first)
        taken = set(keep)
        def of_size(p):
            return p.startswith('Half/') or not p.endswith('.png') or 'Half/' + p not in files if halves else not p.startswith('Half/')
        return keep + sorted(p for p in files if p not in taken and of_size(p)), first

    half_order, half_first = needed(half, half_start, True)
    full_order, full_first = needed(full, full_start, False)
    version = hashlib.sha256(json.dumps(files, sort_keys=True).encode()).hexdigest()[:16]
    index = {'version': version, 'files': files,
             'order': {'half': half_order, 'full': full_order}, 'start': {'half': half_first, 'full': full_first}}
    with open(os.path.join(art_out, 'index.json'), 'w') as f:
        json.dump(index, f, separators=(',', ':'))

    # The page and its companions.
    for n in os.listdir(a.web):
        src = os.path.join(a.web, n)
        if os.path.isfile(src) and n != 'library.js':
            shutil.copyfile(src, os.path.join(site, n))
    if a.icons and os.path.isdir(a.icons):
        shutil.copytree(a.icons, os.path.join(site, 'icons'), dirs_exist_ok=True)

    # The service worker knows which build it keeps: its cache is named after the game and the art.
    wasm = os.path.join(site, 'doll-makeover.wasm')
    game_hash = hashlib.sha256(open(wasm, 'rb').read()).hexdigest()[:12] if os.path.exists(wasm) else 'none'
    sw = os.path.join(site, 'sw.js')
    with open(sw) as f:
        text = f.read().replace('@BUILD@', game_hash + '-' + version)
    with open(sw, 'w') as f:
        f.write(text)

    # Compressed copies for the server that sends them.
    for root, _, names in os.walk(site):
        for n in names:
            p = os.path.join(root, n)
            if os.path.splitext(n)[1] in COMPRESSIBLE:
                data = open(p, 'rb').read()
                packed = gzip.compress(data, 9, mtime=0)
                gz = p + '.gz'
                if len(packed) < len(data) * 0.9:
                    if not os.path.exists(gz) or open(gz, 'rb').read() != packed:
                        open(gz, 'wb').write(packed)
                elif os.path.exists(gz):
                    os.remove(gz)
    print(f'web-site: {len(files)} art files; first screen {half_first} files at half size, {full_first} at full size')


if __name__ == '__main__':
    main()
