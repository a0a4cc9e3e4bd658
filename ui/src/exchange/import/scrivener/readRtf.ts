// The RTF a Scrivener project keeps its documents in, read into note HTML:
// paragraphs with their bold and italic runs, everything else dropped. Bold
// and italics live in the group state, so "}" restores what the group's
// opening saw; nesting is capped so a hostile file cannot grow the stack
// without end.

import { escapeHtml } from "../../../writer/model";

/** Deepest group nesting followed; deeper groups are read as part of the one at the cap. */
export const MAX_RTF_DEPTH = 10_000;

interface Group {
  ignore: boolean;
  skip: number;
  bold: boolean;
  italic: boolean;
}

const IGNORED = new Set([
  "fonttbl",
  "colortbl",
  "stylesheet",
  "info",
  "expandedcolortbl",
  "pgdsctbl",
  "listtable",
  "listoverridetable",
  "rsidtbl",
  "generator",
  "themedata",
  "colorschememapping",
  "latentstyles",
  "datastore",
]);

// Windows-1252 at 128 to 159; the five holes keep their own code.
// prettier-ignore
const CP1252: Readonly<Record<number, number>> = {
  128: 0x20ac, 130: 0x201a, 131: 0x0192, 132: 0x201e, 133: 0x2026, 134: 0x2020, 135: 0x2021, 136: 0x02c6, 137: 0x2030,
  138: 0x0160, 139: 0x2039, 140: 0x0152, 142: 0x017d, 145: 0x2018, 146: 0x2019, 147: 0x201c, 148: 0x201d, 149: 0x2022,
  150: 0x2013, 151: 0x2014, 152: 0x02dc, 153: 0x2122, 154: 0x0161, 155: 0x203a, 156: 0x0153, 158: 0x017e, 159: 0x0178,
};

const PLACEHOLDER = /<!?\$Scr_[^>]*>/g;

/** A Scrivener document's RTF as p elements with strong and em runs; "" when the text is not RTF. Not yet sanitised. */
export function rtfToHtml(rtf: string): string {
  if (!rtf.includes("\\rtf")) return "";
  const stack: Group[] = [{ ignore: false, skip: 1, bold: false, italic: false }];
  let overflow = 0; // groups opened past the cap, closed before the stack pops again
  const top = () => stack[stack.length - 1];
  const paras: string[] = [];
  let para = "";
  let pending = "";
  let openBold = false;
  let openItalic = false;
  let skipLeft = 0;

  const closeRuns = () => {
    if (openItalic) para += "</em>";
    if (openBold) para += "</strong>";
    openBold = openItalic = false;
  };
  const flush = () => {
    if (pending === "") return;
    const text = pending.replace(PLACEHOLDER, "");
    pending = "";
    if (text === "") return;
    const g = top();
    // Runs follow the state of the text they hold: reopen only where it changed.
    if (openItalic && !g.italic) {
      para += "</em>";
      openItalic = false;
    }
    if (openBold && !g.bold) closeRuns();
    if (g.bold && !openBold) {
      if (openItalic) closeRuns();
      para += "<strong>";
      openBold = true;
    }
    if (g.italic && !openItalic) {
      para += "<em>";
      openItalic = true;
    }
    para += escapeHtml(text);
  };
  const endPara = () => {
    flush();
    closeRuns();
    const kept = para.trim();
    if (kept !== "" && kept.replace(/<\/?(?:strong|em)>/g, "").trim() !== "") paras.push(kept);
    para = "";
  };
  const addText = (ch: string) => {
    if (top().ignore) return;
    pending += ch;
  };

  let i = 0;
  const n = rtf.length;
  while (i < n) {
    const ch = rtf[i];
    if (ch === "{") {
      flush();
      skipLeft = 0;
      if (stack.length >= MAX_RTF_DEPTH) overflow++;
      else stack.push({ ...top() });
      i++;
      // A group opening "\*" is a destination this reader does not know.
      if (rtf.startsWith("\\*", i)) top().ignore = true;
      continue;
    }
    if (ch === "}") {
      flush();
      skipLeft = 0;
      if (overflow > 0) overflow--;
      else if (stack.length > 1) stack.pop();
      i++;
      continue;
    }
    if (ch === "\r" || ch === "\n") {
      i++;
      continue;
    }
    if (ch !== "\\") {
      if (skipLeft > 0) skipLeft--;
      else addText(ch);
      i++;
      continue;
    }
    // A backslash: an escape or a control word.
    const next = rtf[i + 1];
    if (next === undefined) break;
    if (next === "\\" || next === "{" || next === "}") {
      if (skipLeft > 0) skipLeft--;
      else addText(next);
      i += 2;
      continue;
    }
    if (next === "\n" || next === "\r") {
      skipLeft = 0;
      if (!top().ignore) endPara();
      i += next === "\r" && rtf[i + 2] === "\n" ? 3 : 2;
      continue;
    }
    if (next === "'") {
      const hex = rtf.slice(i + 2, i + 4);
      i += 4;
      if (skipLeft > 0) {
        skipLeft--;
        continue;
      }
      if (!/^[0-9a-fA-F]{2}$/.test(hex)) continue;
      const code = parseInt(hex, 16);
      addText(String.fromCharCode(CP1252[code] ?? code));
      continue;
    }
    const word = /^([a-zA-Z]{1,32})(-?\d{1,10})? ?/.exec(rtf.slice(i + 1, i + 48));
    if (!word) {
      // A control symbol such as "\~" or "\-": nothing this reader keeps.
      i += 2;
      continue;
    }
    i += 1 + word[0].length;
    flush();
    const name = word[1];
    const arg = word[2] === undefined ? null : Number(word[2]);
    const g = top();
    if (IGNORED.has(name)) {
      g.ignore = true;
      continue;
    }
    switch (name) {
      case "par":
      case "pard":
      case "line":
        skipLeft = 0;
        if (!g.ignore) endPara();
        break;
      case "b":
        g.bold = arg !== 0;
        break;
      case "i":
        g.italic = arg !== 0;
        break;
      case "plain":
        g.bold = g.italic = false;
        break;
      case "uc":
        g.skip = arg !== null && arg >= 0 && arg <= 16 ? arg : 1;
        break;
      case "u": {
        if (arg === null) break;
        // A signed 16-bit unit; anything outside that range is not a character.
        const unit = arg < 0 ? arg + 65536 : arg;
        if (unit >= 0 && unit <= 0xffff) addText(String.fromCharCode(unit));
        skipLeft = g.skip;
        break;
      }
      default:
        break;
    }
  }
  endPara();
  return paras.map((p) => `<p>${p}</p>`).join("");
}
