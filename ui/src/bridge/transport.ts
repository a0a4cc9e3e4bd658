// The one place that touches the shell's message handler. A call is
// {cmd, args}; the promise resolves with the command's JSON result and
// rejects with its error text. A long text argument goes ahead of its call
// as a request body (postAhead).

import { isLong, postAhead } from "./postAhead";

interface IpcHandler {
  postMessage(message: { cmd: string; args: Record<string, unknown> }): Promise<unknown>;
}

declare global {
  interface Window {
    webkit?: { messageHandlers?: { ipc?: IpcHandler } };
  }
}

function handler(): IpcHandler | undefined {
  return typeof window === "undefined" ? undefined : window.webkit?.messageHandlers?.ipc;
}

const isLongText = (v: unknown): v is string => typeof v === "string" && isLong(v);

/** The arguments with their long texts posted ahead; null when none is long. */
function stageLongTexts(args: Record<string, unknown>): Promise<Record<string, unknown>> | null {
  const long = Object.keys(args).filter((k) => isLongText(args[k]));
  if (long.length === 0) return null;
  return Promise.all(long.map((k) => postAhead(args[k] as string))).then((values) => {
    const staged = { ...args };
    long.forEach((k, i) => (staged[k] = values[i]));
    return staged;
  });
}

// Calls reach the shell in the order they were made: while a long text is
// on its way, the calls after it wait to be posted behind it.
let postedInOrder: Promise<void> | null = null;

/** Calls a named shell command or platform operation with camelCase arguments. */
export async function invoke<T = unknown>(cmd: string, args: Record<string, unknown> = {}): Promise<T> {
  const ipc = handler();
  if (!ipc) throw new Error("the desktop shell is not available");
  const staging = stageLongTexts(args);
  let answer: Promise<unknown>;
  if (!staging && !postedInOrder) {
    answer = ipc.postMessage({ cmd, args });
  } else {
    const before = postedInOrder;
    let markPosted = () => {};
    const posted = new Promise<void>((resolve) => (markPosted = resolve));
    postedInOrder = posted;
    try {
      await before;
      answer = ipc.postMessage({ cmd, args: staging ? await staging : args });
    } finally {
      markPosted();
      if (postedInOrder === posted) postedInOrder = null;
    }
  }
  try {
    return (await answer) as T;
  } catch (err) {
    // The shell rejects with its error text; keep that text as the reason.
    throw err instanceof Error ? err.message : String(err);
  }
}

/** Listens for a window event from the shell; returns the unsubscribe function. */
export function listen<T = unknown>(event: string, handlerFn: (detail: T) => void): () => void {
  const wrapped = (e: Event) => handlerFn((e as CustomEvent<T>).detail);
  window.addEventListener(event, wrapped);
  return () => window.removeEventListener(event, wrapped);
}
