// The Beat Writer's key commands: one row per kind of key action (from
// editorKeyAction) saying what the editor does. Every row but Enter in a
// script takes the key from the browser; Enter lets the editor split the
// paragraph first and gives the new one its element afterwards.

import { SCRIPT_ELS, scriptElOf, type ScriptEl } from "../model/contdCues";
import { caretAtParagraphEnd, caretParagraph, setScriptClass } from "../editing/editorDom";
import type { EditorKeyAction } from "./editorKeys";
import { ALIGN_COMMAND, TOOL_OF_SHORTCUT, cycledScriptElement, enterScriptElements, type WriterTool } from "./keyRules";

/** A paragraph format of the editor. */
export type BlockTag = "p" | "h1" | "h2" | "h3" | "blockquote";

/** What the commands act on: the editor and the Beat Writer's own operations. */
export interface KeyCommandHost {
  root: HTMLElement;
  toggle(tool: WriterTool): void;
  /** Hands the prose back to the card at once. */
  commit(): void;
  /** Tells the Beat Writer its editor changed. */
  edited(): void;
  runBlock(tag: BlockTag): void;
  applyScriptClass(cls: ScriptEl | null): void;
}

interface KeyCommand<A extends EditorKeyAction> {
  /** The browser keeps the key (its own handling runs too). */
  keepDefault?: boolean;
  run(action: A, host: KeyCommandHost): void;
}

type KeyCommandTable = { [K in EditorKeyAction["kind"]]: KeyCommand<Extract<EditorKeyAction, { kind: K }>> };

const KEY_COMMANDS: KeyCommandTable = {
  tool: {
    run: (action, host) => {
      const tool = TOOL_OF_SHORTCUT[action.tool];
      if (tool) host.toggle(tool);
    },
  },
  commit: { run: (_action, host) => host.commit() },
  // The key is only kept from the browser.
  find: { run: () => {} },
  align: {
    run: (action, host) => {
      document.execCommand(ALIGN_COMMAND[action.align]);
      host.edited();
    },
  },
  block: { run: (action, host) => host.runBlock(action.tag) },
  "script-element": { run: (action, host) => host.applyScriptClass(SCRIPT_ELS[action.digit - 1].el) },
  "script-cycle": {
    run: (action, host) => {
      const para = caretParagraph(host.root);
      if (!para) return;
      setScriptClass(para, cycledScriptElement(scriptElOf(para), action.direction));
      host.edited();
    },
  },
  "script-enter": {
    keepDefault: true,
    run: (_action, host) => {
      const root = host.root;
      if (!caretAtParagraphEnd(root)) return;
      const para = caretParagraph(root);
      if (!para) return;
      const { promoted, next } = enterScriptElements(scriptElOf(para), para.textContent ?? "");
      if (promoted) setScriptClass(para, promoted);
      // Let the editor split the paragraph, then give the new, empty one its element.
      requestAnimationFrame(() => {
        const fresh = caretParagraph(root);
        if (fresh && fresh !== para && (fresh.textContent ?? "").replace(/\u200B/g, "") === "") {
          setScriptClass(fresh, next);
          host.edited();
        }
      });
    },
  },
};

/** Carries out a key action in the editor, taking the key from the browser unless its command keeps it. */
export function runKeyCommand(action: EditorKeyAction, host: KeyCommandHost, event: { preventDefault(): void }): void {
  const command = KEY_COMMANDS[action.kind] as KeyCommand<EditorKeyAction>;
  if (!command.keepDefault) event.preventDefault();
  command.run(action, host);
}
