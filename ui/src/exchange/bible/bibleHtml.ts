// The Story Bible as a printable page: a cover, then each chosen section,
// each on a new page. Every text goes through the XML escaper; the only
// script is the print call.

import { escapeXml } from "../docx/xmlText";
import { actBoundaries } from "../boards/exportScenes";
import { isPlainObject } from "../../kit/json";
import { normaliseLocationProfiles, ENTRY_FIELDS } from "../../locations/model";
import { readObjects, recordsOf, textOf, textsOf, type BibleData, type BibleSlot } from "./bibleData";
import { filterSet, offeredSections, type BibleOptions, type BibleSectionId } from "./bibleSections";
import { characterInfo, type DatedEntry } from "./characterInfo";
import { LINK_TYPES, PLANT_STATUSES, QUESTION_TYPES, isSet, passing, sceneRef } from "./craftMarkdown";
import { oneLine, plainNote } from "./markdownText";
import { bibleActName, slotNames, slotRange } from "./storyMarkdown";

const h = escapeXml;

const STYLE = `@page{margin:18mm 20mm}
body{font-family:Georgia,serif;font-size:11pt;line-height:1.6;color:#1f2937}
.cover{text-align:center;padding-top:30vh;page-break-after:always}
.cover h1{font-size:32pt;margin:0}
.cover .sub{font-size:16pt;color:#64748b}
.section{page-break-before:always}
.section.first{page-break-before:auto}
h2{font-size:18pt;border-bottom:1px solid #cbd5e1}
h4.beat{font-size:12.5pt;font-weight:bold;color:#111827;margin:12pt 0 2pt}
.stack{font-size:10pt;color:#6b7280;margin-left:14pt}
.meta{font-size:9.5pt;color:#475569}
.tag{font-size:8pt;padding:1pt 5pt;border-radius:6pt;margin-left:6pt}
.tag.done{background:#dcfce7;color:#166534}
.tag.progress{background:#fef3c7;color:#92400e}
.tag.draft{background:#e0e7ff;color:#3730a3}
.figures{display:grid;grid-template-columns:1fr 1fr;gap:6pt 18pt}
.figure b{font-size:16pt;display:block}
table{border-collapse:collapse;width:100%;margin:6pt 0}
th,td{border:1px solid #e2e8f0;padding:3pt 6pt;text-align:left;vertical-align:top;font-size:10pt}
.notebox{background:#f8fafc;border-left:3px solid #94a3b8;padding:4pt 10pt}
blockquote{border-left:3px solid #cbd5e1;margin:4pt 0;padding-left:10pt;color:#475569}
.empty{font-style:italic;color:#64748b}`;

/** A note's paragraphs, line breaks kept. */
function paras(text: string, cls = ""): string {
  if (text === "") return "";
  const attr = cls ? ` class="${cls}"` : "";
  return text
    .split("\n\n")
    .map((p) => `<p${attr}>${p.split("\n").map(h).join("<br>")}</p>`)
    .join("");
}

const empty = (text: string): string => `<p class="empty">${h(text)}</p>`;

function tag(status: string | null): string {
  if (!status) return "";
  const cls = status === "done" ? "done" : status === "wip" ? "progress" : "draft";
  return `<span class="tag ${cls}">${h(status)}</span>`;
}

function table(head: readonly string[], rows: readonly (readonly string[])[]): string {
  const th = head.map((c) => `<th>${h(c)}</th>`).join("");
  return `<table><thead><tr>${th}</tr></thead><tbody>${rows.map((r) => `<tr>${r.map((c) => `<td>${c}</td>`).join("")}</tr>`).join("")}</tbody></table>`;
}

function overview(data: BibleData): string {
  const titled = data.slots.filter((s) => s.title.trim() !== "").length;
  const words = data.slots.reduce((n, s) => n + (Number.isFinite(s.words) ? s.words : 0), 0);
  const figures: [string, string][] = [
    ["Scenes", `${titled} of ${data.slots.length}`],
    ["Acts", String(data.actMarkers.length + 1)],
  ];
  if (words > 0) figures.push(["Words Written", String(words)]);
  figures.push(["Characters", String(data.allChars.length)]);
  let out = `<div class="figures">${figures.map(([k, v]) => `<div class="figure"><b>${h(v)}</b>${h(k)}</div>`).join("")}</div>`;
  const labels = data.actLabels ?? [];
  if (labels.length > 0) {
    const bounds = actBoundaries(data.actMarkers, data.slots.length);
    const rows = labels.map((label, a) => [
      h(label),
      a + 1 < bounds.length && bounds[a] < bounds[a + 1] ? h(`Scenes ${slotRange(data, bounds[a], bounds[a + 1] - 1)}`) : "",
    ]);
    out += `<h3>Act Structure</h3>${table(["Act", "Range"], rows)}`;
  }
  if (data.plannerNotes.trim()) out += `<h3>Notes</h3>${paras(data.plannerNotes.trim())}`;
  return out;
}

function chapters(data: BibleData): string {
  return data.chapterOrder
    .map((id, k) => {
      const inChapter = data.slots.filter((s) => s.chapter === id);
      const items = inChapter.map((s) => {
        const stacks = s.stacks.filter((st) => st.title.trim() !== "").map((st) => `<li>${h(st.title)}</li>`);
        return `<li><b>${h(s.title.trim() || `Scene ${s.number}`)}</b>${tag(s.status)}${stacks.length ? `<ul>${stacks.join("")}</ul>` : ""}</li>`;
      });
      return `<h3>${h(`${k + 1}. ${data.chapterTitles[id] ?? id}`)}</h3><ul>${items.join("")}</ul>`;
    })
    .join("");
}

function metaOf(card: { when: string | null; pov: string | null; location: string | null; chars: readonly string[] }): string {
  const parts: string[] = [];
  if (card.when) parts.push(`When: <b>${h(card.when)}</b>`);
  if (card.pov) parts.push(`POV: <b>${h(card.pov)}</b>`);
  if (card.location) parts.push(`Location: <b>${h(card.location)}</b>`);
  if (card.chars.length > 0) parts.push(`Characters: <b>${h(card.chars.join(", "))}</b>`);
  return parts.length ? `<div class="meta">${parts.join(" · ")}</div>` : "";
}

function scenes(data: BibleData, chars: ReadonlySet<string> | null): string {
  const bounds = actBoundaries(data.actMarkers, data.slots.length);
  let out = "";
  let act = -1;
  let n = 0;
  data.slots.forEach((slot: BibleSlot, i) => {
    if (chars && !slotNames(slot, chars)) return;
    const a = bounds.findIndex((b, k) => k + 1 < bounds.length && i >= b && i < bounds[k + 1]);
    if (a !== act) {
      act = a;
      n = 0;
      out += `<h3>${h(bibleActName(data, a))}</h3>`;
    }
    n++;
    out += `<h4 class="beat">${h(`${n}. ${slot.title.trim() || "(untitled)"}`)}${tag(slot.status)}</h4>${metaOf(slot)}`;
    out += paras(plainNote(slot.synopsis));
    const note = plainNote(slot.note);
    if (note) out += `<blockquote>${paras(note)}</blockquote>`;
    for (const st of slot.stacks) {
      const text = plainNote(st.note);
      if (st.title.trim() === "" && text === "" && !st.status) continue;
      out += `<div class="stack"><b>${h(st.title.trim() || "(untitled)")}</b>${tag(st.status)}${metaOf(st)}${text ? `<blockquote>${paras(text)}</blockquote>` : ""}</div>`;
    }
  });
  return out;
}

function entryList(title: string, list: readonly DatedEntry[]): string {
  if (list.length === 0) return "";
  const items = list.map(
    (e) => `<li>${e.category ? `<b>${h(e.category)}:</b> ` : ""}${h(oneLine(e.text))}${e.date ? ` <i>(${h(e.date)})</i>` : ""}</li>`,
  );
  return `<h4>${h(title)}</h4><ul>${items.join("")}</ul>`;
}

function characters(data: BibleData, chars: ReadonlySet<string> | null): string {
  return data.allChars
    .filter((c) => !chars || chars.has(c))
    .map((name) => {
      const info = characterInfo(data, name);
      let out = `<h3>${h(name)}</h3>`;
      if (info.bio.length)
        out += table(
          ["Field", "Value"],
          info.bio.map(([k, v]) => [h(k), h(v)]),
        );
      if (info.notes) out += `<div class="notebox">${paras(info.notes)}</div>`;
      if (info.motivations.length)
        out += `<h4>Motivations</h4>${info.motivations.map(([k, v]) => `<p><b>${h(k)}:</b> ${h(v)}</p>`).join("")}`;
      out += entryList("Facts", info.facts) + entryList("Backstory", info.backstory);
      if (info.scenes.length)
        out += `<h4>Scene Appearances</h4><ul>${info.scenes.map((s) => `<li>${h(`Scene ${s.number}: ${s.title}`)}</li>`).join("")}</ul>`;
      return out;
    })
    .join("");
}

function locations(data: BibleData, places: ReadonlySet<string> | null): string {
  const profiles = normaliseLocationProfiles(data.locationProfiles);
  return data.allLocations
    .filter((l) => !places || places.has(l))
    .map((name) => {
      const profile = Object.hasOwn(profiles, name) ? profiles[name] : undefined;
      if (!profile) return `<h3>${h(name)}</h3>${empty("No profile data.")}`;
      let out = `<h3>${h(name)}</h3>${paras(plainNote(profile.notes))}`;
      for (const field of new Set(profile.entries.map((e) => e.field))) {
        const items = profile.entries.filter((e) => e.field === field && e.text.trim() !== "");
        if (items.length === 0) continue;
        out += `<h4>${h(ENTRY_FIELDS.find((f) => f.id === field)?.label ?? field)}</h4><ul>${items.map((e) => `<li>${h(oneLine(e.text))}</li>`).join("")}</ul>`;
      }
      return out;
    })
    .join("");
}

function objects(data: BibleData): string {
  return readObjects(data.objects)
    .map((o) => {
      let out = `<div class="section"><h2>${h(o.name)}</h2>`;
      const kind = [o.typeLabel, o.tierLabel, ...o.roles].filter((t) => t.trim() !== "").join(" · ");
      if (kind) out += `<p><i>${h(kind)}</i></p>`;
      if (o.aka.length) out += `<p>${h(`Also called: ${o.aka.join(", ")}`)}</p>`;
      out += paras(plainNote(o.description));
      if (o.details.length)
        out += `<h4>Details</h4><ul>${o.details.map((d) => `<li><b>${h(d.label)}:</b> ${h(oneLine(d.value))}</li>`).join("")}</ul>`;
      out += entryList(
        "Facts",
        o.facts.map((e) => ({ ...e, date: "" })),
      );
      out += entryList(
        "History",
        o.history.map((e) => ({ ...e, date: "" })),
      );
      if (o.scenes.length) {
        const items = o.scenes.map(
          (s) =>
            `<li><b>${h(s.scene)}</b> ${h([s.title, s.event].filter(Boolean).join(" "))}${s.holder ? ` (with ${h(s.holder)})` : ""}${s.note ? `: ${h(oneLine(s.note))}` : ""}</li>`,
        );
        out += `<h4>Through the story</h4><ul>${items.join("")}</ul>`;
      }
      return `${out}</div>`;
    })
    .join("");
}

function questions(data: BibleData, chars: ReadonlySet<string> | null): string {
  const items = passing(data.storyQuestions, chars);
  if (items.length === 0) return empty("No story questions.");
  const known = Object.keys(QUESTION_TYPES);
  const types = [...known, ...new Set(items.map((q) => textOf(q.type)).filter((t) => !known.includes(t)))];
  return types
    .map((type) => {
      const group = items.filter((q) => textOf(q.type) === type);
      if (group.length === 0) return "";
      const rows = group.map((q) => [
        h(textOf(q.text)),
        h(textOf(q.status)),
        h(sceneRef(data, q.raisedAt)),
        h(sceneRef(data, q.answeredAt)),
      ]);
      return `<h3>${h(QUESTION_TYPES[type] ?? (type || "Other"))}</h3>${table(["Question", "Status", "Raised", "Answered"], rows)}`;
    })
    .join("");
}

function plants(data: BibleData, chars: ReadonlySet<string> | null): string {
  const items = passing(data.plantPayoffs, chars);
  if (items.length === 0) return empty("No plants or payoffs.");
  return PLANT_STATUSES.map(([status, label]) => {
    const group = items.filter((p) => (textOf(p.status) || "open") === status);
    if (group.length === 0) return "";
    const rows = group.map((p) => [h(textOf(p.name)), h(textOf(p.type)), h(sceneRef(data, p.plantedAt)), h(sceneRef(data, p.payoffAt))]);
    return `<h3>${h(label)}</h3>${table(["Name", "Type", "Planted", "Paid Off"], rows)}`;
  }).join("");
}

function knowledge(data: BibleData, chars: ReadonlySet<string> | null): string {
  const items = passing(data.knowledgeItems, chars);
  if (items.length === 0) return empty("No knowledge items.");
  const rows: string[] = items.map((k) => {
    const cells = [
      textOf(k.name),
      textOf(k.type),
      textOf(k.status),
      isSet(k.raisedAt) ? sceneRef(data, k.raisedAt) : "–",
      isSet(k.resolvedAt) ? sceneRef(data, k.resolvedAt) : "–",
    ];
    let row = `<tr>${cells.map((c) => `<td>${h(c)}</td>`).join("")}</tr>`;
    const facts = [
      ["What's really going on: ", oneLine(textOf(k.truth))],
      ["Who knows: ", textsOf(k.knownBy).join(", ")],
      ["Kept in the dark: ", textsOf(k.inTheDark).join(", ")],
    ].filter(([, v]) => v !== "");
    if (facts.length) row += `<tr><td colspan="5">${facts.map(([l, v]) => `${h(l)}<b>${h(v)}</b>`).join("<br>")}</td></tr>`;
    const notes = plainNote(textOf(k.notes));
    if (notes) row += `<tr><td colspan="5">${paras(notes)}</td></tr>`;
    return row;
  });
  const th = ["Name", "Type", "Status", "Introduced", "Resolved"].map((c) => `<th>${c}</th>`).join("");
  return `<table><thead><tr>${th}</tr></thead><tbody>${rows.join("")}</tbody></table>`;
}

function relationships(data: BibleData): string {
  const state = isPlainObject(data.cmmState) ? data.cmmState : {};
  const groups = recordsOf(state.groups);
  const links = recordsOf(state.links);
  if (groups.length === 0 && links.length === 0) return empty("No relationships defined.");
  let out = "";
  if (groups.length)
    out += `<h3>Groups</h3><ul>${groups.map((g) => `<li><b>${h(textOf(g.name))}:</b> ${h(textsOf(g.chars).join(", "))}</li>`).join("")}</ul>`;
  if (links.length) {
    const rows = links.map((l) => {
      const who = [
        ...new Set(
          recordsOf(l.entries)
            .map((e) => textOf(e.char))
            .filter(Boolean),
        ),
      ].join(", ");
      const type = LINK_TYPES[textOf(l.linkType)] ?? "";
      const name = oneLine(textOf(l.name));
      return [h(who), h(name ? `${type}: ${name}` : type), h(oneLine(plainNote(textOf(l.notes))))];
    });
    out += table(["Characters", "Type", "Notes"], rows);
  }
  return out;
}

function notes(data: BibleData): string {
  const open = recordsOf(data.stickyNotes).filter((n) => n.done !== true && textOf(n.text).trim() !== "");
  const plain = open.filter((n) => !n.stem);
  const stems = open.filter((n) => !!n.stem);
  const ordered = [...stems.filter((n) => n.bloom === true), ...stems.filter((n) => n.bloom !== true)];
  const noteList = plain.length ? `<ul>${plain.map((n) => `<li>${h(oneLine(textOf(n.text)))}</li>`).join("")}</ul>` : empty("No notes.");
  const stemList = ordered.length
    ? `<ul>${ordered.map((n) => `<li>${n.bloom === true ? "<b>✽</b> " : ""}${h(oneLine(textOf(n.text)))}</li>`).join("")}</ul>`
    : empty("No stems.");
  return `${noteList}<h3>Stems</h3>${stemList}`;
}

function sectionBody(id: BibleSectionId, data: BibleData, chars: ReadonlySet<string> | null, places: ReadonlySet<string> | null): string {
  switch (id) {
    case "overview":
      return overview(data);
    case "chapters":
      return chapters(data);
    case "scenes":
      return scenes(data, chars);
    case "characters":
      return characters(data, chars);
    case "locations":
      return locations(data, places);
    case "objects":
      return objects(data);
    case "story-questions":
      return questions(data, chars);
    case "plants-payoffs":
      return plants(data, chars);
    case "knowledge":
      return knowledge(data, chars);
    case "relationships":
      return relationships(data);
    case "notes":
      return notes(data);
  }
}

/** The printable bible: title "<story>: Story Bible", a cover, then the chosen sections; it prints itself when loaded. */
export function buildBibleHtml(data: BibleData, options: BibleOptions): string {
  const chosen = new Set(options.sections);
  const chars = filterSet(options.characters);
  const places = filterSet(options.locations);
  const sections = offeredSections(data)
    .filter((s) => chosen.has(s.id))
    .map((s) => {
      // Objects are a section each; the others one section under their title.
      if (s.id === "objects") return objects(data);
      const first = s.id === "overview" ? " first" : "";
      return `<div class="section${first}"><h2>${h(s.title)}</h2>${sectionBody(s.id, data, chars, places)}</div>`;
    })
    .join("\n");
  return `<!DOCTYPE html>
<html lang="en"><head><meta charset="utf-8"><title>${h(`${data.storyName}: Story Bible`)}</title>
<style>${STYLE}</style></head>
<body>
<div class="cover"><h1>${h(data.storyName)}</h1><p class="sub">Story Bible</p><p>${h(`Generated ${data.generatedAt}`)}</p></div>
${sections}
<script>window.addEventListener("load",function(){window.print();});</script>
</body></html>
`;
}
