// An in-memory stand-in for the shell's platform operations and commands,
// for the bridge's tests. It answers the way the real transport does:
// results resolve, failures reject with an error text.

export interface FakeCall {
  cmd: string;
  args: Record<string, unknown>;
}

export type FakeCommand = (args: Record<string, unknown>) => unknown;

export const FAKE_DIRS = {
  appLocalData: "/home/u/.local/share/quillmere",
  home: "/home/u",
  download: "/home/u/Downloads",
  document: "/home/u/Documents",
  desktop: "/home/u/Desktop",
};

function parentOf(path: string): string {
  const cut = path.lastIndexOf("/");
  return cut <= 0 ? "/" : path.slice(0, cut);
}

/** A fresh fake shell with an empty file system, no windows and no dialog answers. */
export function createFakeShell() {
  const files = new Map<string, string | Uint8Array>();
  const mtimes = new Map<string, number>();
  const dirs = new Set<string>();
  const appData = new Map<string, string>();
  const windows = new Set<string>();
  const calls: FakeCall[] = [];
  const dialogAnswers: (string | null)[] = [];
  const failures = new Map<string, string>();
  const commands = new Map<string, FakeCommand>();

  function addDir(path: string): void {
    for (let p = path; p !== "/" && !dirs.has(p); p = parentOf(p)) dirs.add(p);
  }

  function putFile(path: string, content: string | Uint8Array, mtimeMs = 1_700_000_000_000): void {
    addDir(parentOf(path));
    files.set(path, content);
    mtimes.set(path, mtimeMs);
  }

  function need(path: unknown): string {
    if (typeof path !== "string") throw "invalid args: path";
    return path;
  }

  const ops: Record<string, FakeCommand> = {
    "plugin:path|dirs": () => FAKE_DIRS,
    "plugin:fs|read_text_file": (a) => {
      const f = files.get(need(a.path));
      if (f === undefined) throw "No such file or directory (os error 2)";
      if (typeof f !== "string") throw "stream did not contain valid UTF-8";
      return f;
    },
    "plugin:fs|read_file": (a) => {
      const f = files.get(need(a.path));
      if (f === undefined) throw "No such file or directory (os error 2)";
      const bytes = typeof f === "string" ? new TextEncoder().encode(f) : f;
      return btoa(String.fromCharCode(...bytes));
    },
    "plugin:fs|write_text_file": (a) => {
      putFile(need(a.path), String(a.content), (mtimes.get(need(a.path)) ?? 1_700_000_000_000) + 1000);
      return null;
    },
    "plugin:fs|write_file": (a) => {
      const bin = atob(String(a.dataB64));
      putFile(
        need(a.path),
        Uint8Array.from(bin, (c) => c.charCodeAt(0)),
      );
      return null;
    },
    "plugin:fs|exists": (a) => files.has(need(a.path)) || dirs.has(need(a.path)),
    "plugin:fs|stat": (a) => {
      const p = need(a.path);
      const f = files.get(p);
      if (f === undefined) {
        if (dirs.has(p)) return { size: 4096, mtimeMs: 0, isFile: false, isDir: true };
        throw "No such file or directory (os error 2)";
      }
      const size = typeof f === "string" ? new TextEncoder().encode(f).length : f.length;
      return { size, mtimeMs: mtimes.get(p) ?? 0, isFile: true, isDir: false };
    },
    // No links in the fake's files: one file has one path.
    "plugin:fs|same_file": (a) => files.has(need(a.path)) && need(a.path) === need(a.other),
    "plugin:fs|mkdir": (a) => {
      addDir(need(a.path));
      return null;
    },
    "plugin:fs|read_dir": (a) => {
      const p = need(a.path);
      if (!dirs.has(p)) throw "No such file or directory (os error 2)";
      const out: { name: string; isDir: boolean; isFile: boolean }[] = [];
      for (const d of dirs) if (parentOf(d) === p) out.push({ name: d.slice(p.length + 1), isDir: true, isFile: false });
      for (const f of files.keys()) if (parentOf(f) === p) out.push({ name: f.slice(p.length + 1), isDir: false, isFile: true });
      return out.sort((x, y) => x.name.localeCompare(y.name));
    },
    "plugin:appdata|read_text": (a) => {
      const t = appData.get(String(a.name));
      if (t === undefined) throw "No such file or directory (os error 2)";
      return t;
    },
    "plugin:appdata|write_text": (a) => {
      appData.set(String(a.name), String(a.content));
      return null;
    },
    "plugin:appdata|remove": (a) => {
      if (!appData.delete(String(a.name))) throw "No such file or directory (os error 2)";
      return null;
    },
    "plugin:dialog|open": () => (dialogAnswers.length ? dialogAnswers.shift() : null),
    "plugin:dialog|save": () => (dialogAnswers.length ? dialogAnswers.shift() : null),
    "plugin:window|exists": (a) => windows.has(String(a.label)),
    "plugin:window|open_guide": () => {
      windows.add("guide");
      return true;
    },
    "plugin:window|open_dashboard": () => {
      windows.add("dashboard");
      return true;
    },
  };

  async function invoke(cmd: string, args: Record<string, unknown> = {}): Promise<unknown> {
    calls.push({ cmd, args });
    const failure = failures.get(cmd);
    if (failure !== undefined) throw failure;
    const handler = commands.get(cmd) ?? ops[cmd];
    if (!handler) return null;
    return handler(args);
  }

  /** The calls of one command, in order. */
  function callsOf(cmd: string): Record<string, unknown>[] {
    return calls.filter((c) => c.cmd === cmd).map((c) => c.args);
  }

  return { files, mtimes, dirs, appData, windows, calls, dialogAnswers, failures, commands, putFile, addDir, invoke, callsOf };
}

export type FakeShell = ReturnType<typeof createFakeShell>;
