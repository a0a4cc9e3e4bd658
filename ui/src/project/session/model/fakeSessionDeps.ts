// A shell, namespace registry and settings held in memory, for the session's
// tests: files with sizes and times, content marks and disk stamps that
// behave like the bridge's, backups, locks and dialog answers, and a log of
// every call in order.

import type { BackupEntry, RotateOptions } from "../../../bridge";
import { MemoryStorage } from "../../../kit/storage";
import { DEFAULT_AUTOSAVE, type SessionAutosave, type SessionDeps } from "./sessionDeps";
import type { RecentMenuEntry } from "./recentFiles";

/** The FNV-1a content mark, as the bridge computes it. */
export function fakeMark(text: string): string {
  let hash = 0x811c9dc5;
  for (let i = 0; i < text.length; i++) {
    hash ^= text.charCodeAt(i);
    hash = Math.imul(hash, 0x01000193) >>> 0;
  }
  return `${text.length.toString(36)}-${(hash >>> 0).toString(36)}`;
}

/** One call the session made, by name. */
export interface FakeCall {
  op: string;
  path?: string;
  detail?: unknown;
}

/** A fake world for one test. */
export function createFakeWorld() {
  const files = new Map<string, { text: string; mtime: number }>();
  const marks = new Map<string, string>();
  /** Marks of texts whose write was cut off before their mark was recorded. */
  const writingMarks = new Map<string, string>();
  const stamps = new Map<string, string>();
  const appData = new Map<string, unknown>();
  const backups: (BackupEntry & { content: string })[] = [];
  const calls: FakeCall[] = [];
  const saveAnswers: (string | null)[] = [];
  const openAnswers: (string | null)[] = [];
  const emitted: { event: string; detail: unknown }[] = [];
  const menus: { recent: RecentMenuEntry[][]; autosave: string[]; backup: string[] } = { recent: [], autosave: [], backup: [] };
  const locks = { heldByOther: new Set<string>(), held: new Set<string>() };
  let clockMs = 1_700_000_000_000;
  let writeGate: Promise<void> | null = null;
  let backupGate: Promise<void> | null = null;
  let failWrites = false;
  let autosave: SessionAutosave = { ...DEFAULT_AUTOSAVE };
  const settingsListeners = new Set<() => void>();
  let nsCounter = 0;
  const registry = new Map<string, string>();
  const storage = new MemoryStorage();
  let launch: unknown = null;
  const handedOver: string[] = [];
  const hostListeners = new Map<string, Set<() => void>>();
  const windowCalls: string[] = [];
  const sessionStorage = new MemoryStorage();

  /** Sets a gate that what awaits it waits at; the returned function opens and clears it. */
  const gate = (set: (g: Promise<void> | null) => void): (() => void) => {
    let release!: () => void;
    set(new Promise<void>((r) => (release = r)));
    return () => {
      set(null);
      release();
    };
  };

  const stampOf = (path: string) => {
    const f = files.get(path);
    return f ? `${f.text.length}:${f.mtime}` : null;
  };

  /** Puts a file on disk as another program would: new content, a later time. */
  function putFile(path: string, text: string, mtime = clockMs + files.size + 1): void {
    files.set(path, { text, mtime });
  }

  const deps: SessionDeps = {
    bridge: {
      desktop: true,
      openFile: async () => {
        calls.push({ op: "openFile" });
        const path = openAnswers.shift() ?? null;
        if (!path) return null;
        const f = files.get(path);
        return f ? { name: path.split("/").pop() as string, path, content: f.text } : null;
      },
      readFileAtPath: async (path) => {
        calls.push({ op: "read", path });
        const f = files.get(path);
        return f ? { name: path.split("/").pop() as string, content: f.text } : null;
      },
      pathExists: async (path) => files.has(path) || [...files.keys()].some((p) => p.startsWith(`${path}/`)),
      fileModifiedMs: async (path) => files.get(path)?.mtime ?? null,
      pickSavePath: async () => {
        calls.push({ op: "pickSavePath" });
        const path = saveAnswers.shift() ?? null;
        return path ? { name: path.split("/").pop() as string, path } : null;
      },
      postSoon: (content) => calls.push({ op: "postSoon", detail: content }),
      writeToPath: async (content, path, after) => {
        try {
          await after;
        } catch {
          return false;
        }
        calls.push({ op: "write", path, detail: content });
        if (writeGate) await writeGate;
        if (failWrites) return false;
        clockMs += 1;
        files.set(path, { text: content, mtime: clockMs });
        marks.set(path, fakeMark(content));
        writingMarks.delete(path);
        const s = stampOf(path);
        if (s) stamps.set(path, s);
        calls.push({ op: "written", path });
        return true;
      },
      rotateBackup: async (source, options: RotateOptions) => {
        calls.push({ op: "backup", path: source, detail: options });
        if (backupGate) await backupGate;
        const content = options.content ?? files.get(source)?.text;
        if (content === undefined) return false;
        backups.unshift({
          path: `/data/Backups/${backups.length}.qlmr`,
          ts: clockMs,
          tag: options.tag ?? null,
          label: null,
          bytes: content.length,
          content,
        });
        return true;
      },
      listBackups: async () => backups.map(({ content: _c, ...e }) => e),
      protectBackup: async (entry) => {
        calls.push({ op: "protect", path: entry.path });
        return { ...entry, path: `${entry.path}.kept`, tag: "outside", label: null };
      },
      contentMark: fakeMark,
      readFileMarks: async (path) => {
        const mark = marks.get(path);
        if (mark === undefined) return [];
        const writing = writingMarks.get(path);
        return writing === undefined ? [mark] : [mark, writing];
      },
      recordFileMark: async (path, text) => {
        calls.push({ op: "mark", path });
        marks.set(path, fakeMark(text));
        writingMarks.delete(path);
      },
      noteDiskStamp: async (path) => {
        const s = stampOf(path);
        if (s) stamps.set(path, s);
      },
      diskChangedSinceStamp: async (path) => {
        calls.push({ op: "diskCheck", path });
        const known = stamps.get(path);
        const now = stampOf(path);
        return known !== undefined && now !== null && now !== known;
      },
      lockAcquire: async (path) => {
        calls.push({ op: "lockAcquire", path });
        if (locks.heldByOther.has(path)) return { heldByOther: true, holderPid: 4242 };
        locks.held.add(path);
        return { heldByOther: false, holderPid: 1 };
      },
      lockRefresh: async (path) => {
        calls.push({ op: "lockRefresh", path });
      },
      lockRelease: async (path) => {
        calls.push({ op: "lockRelease", path });
        locks.held.delete(path);
      },
      renameProjectFile: async (path, newName) => {
        calls.push({ op: "rename", path, detail: newName });
        // The shell's own checks, in its order, over the files held here.
        const f = files.get(path);
        if (!f) return { ok: false, reason: "missing" };
        const name = newName.trim();
        if (name === "" || name.includes("/") || name.includes(":") || name.startsWith(".")) return { ok: false, reason: "bad name" };
        const fileName = name.length >= 5 && name.toLowerCase().endsWith(".qlmr") ? name : `${name}.qlmr`;
        const target = `${path.slice(0, path.lastIndexOf("/"))}/${fileName}`;
        if (target === path) return { ok: true, path };
        if (files.has(target)) return { ok: false, reason: "exists" };
        if (locks.heldByOther.has(path)) return { ok: false, reason: "open elsewhere" };
        files.delete(path);
        files.set(target, f);
        return { ok: true, path: target };
      },
      readJson: async (name) => (appData.has(name) ? structuredClone(appData.get(name)) : null),
      writeJson: async (name, value) => {
        appData.set(name, structuredClone(value));
      },
      writeJsonText: async (name, text) => {
        appData.set(name, JSON.parse(text));
      },
      setRecentMenu: async (entries) => {
        menus.recent.push(entries);
      },
      setAutosaveMenu: async (active) => {
        menus.autosave.push(active);
      },
      setBackupMenu: async (active) => {
        menus.backup.push(active);
      },
      launchDocuments: async () => launch,
      takeHandedOver: async () => (handedOver.length > 0 ? handedOver.splice(0) : null),
      listenClose: async (listen) => {
        windowCalls.push(listen ? "listen" : "stop listening");
        return true;
      },
      destroyWindow: async () => {
        windowCalls.push("destroy");
      },
      listenHost: (event, handler) => {
        const set = hostListeners.get(event) ?? new Set<() => void>();
        hostListeners.set(event, set);
        set.add(handler);
        return () => set.delete(handler);
      },
      emit: (event, detail) => {
        emitted.push({ event, detail });
      },
    },
    namespaces: {
      resolve: async (containerId, fallbackId, _boards, path, forceCopy) => {
        const legacy = containerId === null;
        const candidate = containerId ?? fallbackId;
        if (forceCopy) return { id: `ns-copy-${++nsCounter}`, legacy, copied: true, renewed: false };
        if (!path) return { id: candidate, legacy, copied: false, renewed: false };
        const owner = registry.get(candidate);
        if (owner !== undefined && owner !== path) {
          const id = `ns-copy-${++nsCounter}`;
          registry.set(id, path);
          return { id, legacy, copied: true, renewed: false };
        }
        registry.set(candidate, path);
        return { id: candidate, legacy, copied: false, renewed: false };
      },
      newNamespaceFor: async (_current, _boards, path) => {
        const id = `ns-new-${++nsCounter}`;
        if (path) registry.set(id, path);
        calls.push({ op: "newNamespace", detail: id });
        return id;
      },
      setCurrent: (ns) => calls.push({ op: "setNamespace", detail: ns }),
      dropNamespaceCopies: (ns) => calls.push({ op: "dropCopies", detail: ns }),
      dropOtherProjects: () => {},
      dropOtherBoardPhotos: () => {},
      movePath: async (oldPath, newPath) => {
        calls.push({ op: "movePath", path: oldPath, detail: newPath });
        for (const [id, owner] of registry) if (owner === oldPath) registry.set(id, newPath);
      },
    },
    settings: {
      autosave: () => autosave,
      updateAutosave: (change) => {
        autosave = { ...autosave, ...change };
        for (const l of settingsListeners) l();
      },
      subscribe: (l) => {
        settingsListeners.add(l);
        return () => settingsListeners.delete(l);
      },
      writingFontDefaults: () => ({
        fonts: ["Georgia, serif", "Inter, system-ui, sans-serif"],
        bodyFont: "Georgia, serif",
        bodySize: 16,
        h1Font: "Georgia, serif",
        h1Size: 24,
        h2Font: "Georgia, serif",
        h2Size: 20,
        lineHeight: 1.6,
      }),
    },
    storage,
    sessionStorage,
    clock: {
      now: () => Date.now(),
      setTimeout: (fn, ms) => setTimeout(fn, ms),
      clearTimeout: (h) => clearTimeout(h as ReturnType<typeof setTimeout>),
      setInterval: (fn, ms) => setInterval(fn, ms),
      clearInterval: (h) => clearInterval(h as ReturnType<typeof setInterval>),
      nextFrame: () => Promise.resolve(),
    },
    sanitize: (html) => html.replace(/<script[\s\S]*?<\/script>/gi, "").replace(/\son\w+="[^"]*"/gi, ""),
    beatIdOf: () => null,
    appVersion: "1.11.7",
    newId: (() => {
      let n = 0;
      return () => `id-${++n}`;
    })(),
    log: () => {},
  };

  return {
    deps,
    registry,
    files,
    marks,
    writingMarks,
    stamps,
    appData,
    backups,
    calls,
    emitted,
    menus,
    locks,
    storage,
    putFile,
    /** The next answers of the save dialog (a path, or null for Cancel). */
    answerSave: (...paths: (string | null)[]) => saveAnswers.push(...paths),
    /** The next answers of the open dialog. */
    answerOpen: (...paths: (string | null)[]) => openAnswers.push(...paths),
    /** Holds every write until the returned function is called. */
    holdWrites: () => gate((g) => (writeGate = g)),
    /** Holds every backup until the returned function is called. */
    holdBackups: () => gate((g) => (backupGate = g)),
    failWrites(on: boolean) {
      failWrites = on;
    },
    setAutosave(change: Partial<SessionAutosave>) {
      autosave = { ...autosave, ...change };
    },
    setLaunch(answer: unknown) {
      launch = answer;
    },
    sessionStorage,
    /** What the page asked of the main window: "listen", "stop listening", "destroy". */
    windowCalls,
    /** The desktop hands a document over while running: it waits in the shell, and the page is told. */
    handOver(url: string) {
      handedOver.push(url);
      this.hostEvent("host-documents-handed-over");
    },
    /** The shell sends the page a window event. */
    hostEvent(event: string) {
      for (const handler of [...(hostListeners.get(event) ?? [])]) handler();
    },
    /** The operations called, in order, without their details. */
    ops: () => calls.map((c) => c.op),
  };
}

export type FakeWorld = ReturnType<typeof createFakeWorld>;
