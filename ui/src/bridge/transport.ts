// The one place that touches the shell's message handler. A call is
// {cmd, args}; the promise resolves with the command's JSON result and
// rejects with its error text.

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

/** Calls a named shell command or platform operation with camelCase arguments. */
export async function invoke<T = unknown>(cmd: string, args: Record<string, unknown> = {}): Promise<T> {
  const ipc = handler();
  if (!ipc) throw new Error("the desktop shell is not available");
  try {
    return (await ipc.postMessage({ cmd, args })) as T;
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
