// The scene builder both script readers feed: paragraphs in file order, cut
// into scenes at each heading, with the act labels and synopses that fall
// between them.

import { contdCues, type ScriptEl } from "../../../writer/model";
import { runsHtml, type ParsedScene, type ScriptRun } from "./scriptModel";

interface Building {
  heading: string | null;
  title: string | null;
  synopsis: string | null;
  paras: { el: ScriptEl; runs: ScriptRun[]; text: string }[];
}

const WRITTEN_CONTD = /\s*\(\s*CONT['’]?D\s*\)\s*$/i;

// Runs with white space collapsed and the outer white space of the paragraph trimmed.
function tidyRuns(runs: readonly ScriptRun[]): ScriptRun[] {
  const out = runs.map((r) => ({ ...r, text: r.text.replace(/\s+/g, " ") })).filter((r) => r.text !== "");
  if (out.length) {
    out[0].text = out[0].text.trimStart();
    out[out.length - 1].text = out[out.length - 1].text.trimEnd();
  }
  return out.filter((r) => r.text !== "");
}

function withoutWrittenContd(runs: readonly ScriptRun[]): ScriptRun[] {
  const last = runs[runs.length - 1];
  if (last && WRITTEN_CONTD.test(last.text))
    return tidyRuns([...runs.slice(0, -1), { ...last, text: last.text.replace(WRITTEN_CONTD, "") }]);
  const text = runs.map((r) => r.text).join("");
  return tidyRuns([{ text: text.replace(WRITTEN_CONTD, ""), b: false, i: false, u: false }]);
}

export class SceneBuilder {
  private readonly scenes: Building[] = [];
  private readonly actAt = new Map<number, string>();
  private pendingAct: string | null = null;
  private pendingSynopsis: string | null = null;

  /** Adds a paragraph; empty ones are ignored. */
  add(el: ScriptEl, runs: readonly ScriptRun[], sceneTitle: string | null = null): void {
    const tidy = tidyRuns(runs);
    const text = tidy.map((r) => r.text).join("");
    if (text === "") return;
    const para = { el, runs: tidy, text };
    if (el === "s-slug") {
      const scene: Building = { heading: text, title: sceneTitle, synopsis: this.pendingSynopsis, paras: [] };
      this.pendingSynopsis = null;
      const last = this.scenes[this.scenes.length - 1];
      if (last && last.heading === null) {
        scene.paras.push(...last.paras);
        this.scenes.pop();
      }
      scene.paras.push(para);
      this.scenes.push(scene);
      this.takeAct(this.scenes.length - 1);
      return;
    }
    let current = this.scenes[this.scenes.length - 1];
    if (!current) {
      current = { heading: null, title: null, synopsis: null, paras: [] };
      this.scenes.push(current);
    }
    if (current.heading === null && current.paras.length === 0) this.takeAct(this.scenes.length - 1);
    current.paras.push(para);
  }

  /** An act marker: the label waits for the next scene. */
  act(label: string): void {
    this.pendingAct = label.trim() || "Act";
  }

  /** A synopsis: the last scene's when nothing follows its heading yet, else the next heading's. */
  synopsis(text: string): void {
    const clean = text.replace(/\s+/g, " ").trim();
    if (clean === "") return;
    const last = this.scenes[this.scenes.length - 1];
    if (last && last.heading !== null && last.synopsis === null && last.paras[last.paras.length - 1]?.el === "s-slug")
      last.synopsis = clean;
    else this.pendingSynopsis = clean;
  }

  private takeAct(index: number): void {
    if (this.pendingAct === null) return;
    this.actAt.set(index, this.pendingAct);
    this.pendingAct = null;
  }

  /** The scenes, with a written "(CONT'D)" removed where the application adds its own. */
  scenesBuilt(): { scenes: ParsedScene[]; acts: { at: number; label: string }[] } {
    const all = this.scenes.flatMap((s) => s.paras);
    const bare = all.map((p) => (p.el === "s-char" && WRITTEN_CONTD.test(p.text) ? withoutWrittenContd(p.runs) : null));
    const added = contdCues(all.map((p, k) => ({ el: p.el, text: bare[k] ? bare[k].map((r) => r.text).join("") : p.text })));
    let k = 0;
    const scenes = this.scenes.map((s) => ({
      heading: s.heading,
      title: s.title,
      synopsis: s.synopsis,
      paras: s.paras.map((p) => {
        const stripped = bare[k];
        const runs = stripped && added[k] ? stripped : p.runs;
        k++;
        return { el: p.el, html: runsHtml(runs), text: runs.map((r) => r.text).join("") };
      }),
    }));
    const acts = [...this.actAt].map(([at, label]) => ({ at, label }));
    return { scenes, acts };
  }
}
