import { describe, expect, it } from "vitest";
import { NO_BINDER, SCRIVX_UNPARSED, UNTITLED } from "./binderModel";
import { groupRole, readBinder } from "./readBinder";
import { readScrivProject } from "./readScrivProject";
import { rtfOf, scrivxOf, type ItemSpec } from "./scrivTesting";

describe("the role each top-level group starts with", () => {
  it.each<[string, ItemSpec, string]>([
    ["the draft folder", { id: "1", type: "DraftFolder", title: "Draft", kids: [] }, "manuscript"],
    ["the trash", { id: "1", type: "TrashFolder", title: "Trash", kids: [] }, "exclude"],
    ["research", { id: "1", type: "ResearchFolder", title: "Research", kids: [] }, "exclude"],
    ["a characters icon", { id: "1", title: "Who", icon: "Characters", kids: [] }, "characters"],
    ["a cast title", { id: "1", title: "Cast of the book", kids: [] }, "characters"],
    ["a dramatis title", { id: "1", title: "Dramatis Personae", kids: [] }, "characters"],
    ["a locations icon", { id: "1", title: "Where", icon: "Locations", kids: [] }, "locations"],
    ["a settings title", { id: "1", title: "Settings", kids: [] }, "locations"],
    ["a world title", { id: "1", title: "Worldbuilding", kids: [] }, "locations"],
    ["front matter", { id: "1", title: "Front Matter", kids: [] }, "exclude"],
    ["template sheets", { id: "1", title: "Template Sheets", kids: [] }, "exclude"],
    ["a lone text document", { id: "1", type: "Text", title: "Notes to self" }, "exclude"],
    ["any other folder", { id: "1", title: "Subplot", kids: [{ id: "2", title: "A" }] }, "board"],
  ])("%s", (_name, spec, role) => {
    expect(groupRole(readBinder(scrivxOf([spec]), {})[0])).toBe(role);
  });
});

describe("reading the binder", () => {
  it("reads ids, types, titles, icons, text and children, naming an untitled item", () => {
    const xml = scrivxOf([
      { id: "D", type: "DraftFolder", title: "Draft", kids: [{ id: "C1", title: "Ch 1", kids: [{ id: "S1", title: "  " }] }] },
      { id: "P", title: "People", icon: "Characters", kids: [] },
    ]);
    const [draft, people] = readBinder(xml, { S1: rtfOf("It\\u8217?s {\\b here}\\par"), C1: "not rtf" });
    expect(draft.type).toBe("DraftFolder");
    expect(draft.children[0].children[0]).toEqual({
      uuid: "S1",
      type: "Text",
      title: UNTITLED,
      icon: null,
      html: "<p>It\u2019s <strong>here</strong></p>",
      children: [],
    });
    expect(draft.children[0].html).toBe("");
    expect(people.icon).toBe("Characters");
  });

  it("does not take a document from the object prototype", () => {
    const [item] = readBinder(scrivxOf([{ id: "constructor", title: "x" }]), {});
    expect(item.html).toBe("");
  });
});

const LAUGHS =
  '<?xml version="1.0"?><!DOCTYPE p [<!ENTITY a "aaaaaaaa"><!ENTITY b "&a;&a;&a;&a;&a;&a;&a;&a;">]><ScrivenerProject><Binder>' +
  '<BinderItem UUID="1" Type="Text"><Title>&b;</Title></BinderItem></Binder></ScrivenerProject>';
const EXTERNAL =
  '<?xml version="1.0"?><!DOCTYPE p [<!ENTITY x SYSTEM "file:///etc/passwd">]><ScrivenerProject><Binder>' +
  '<BinderItem UUID="1" Type="Text"><Title>&x;</Title></BinderItem></Binder></ScrivenerProject>';

describe("a project file that cannot be read", () => {
  it.each([
    ["malformed XML", "<ScrivenerProject><Binder><BinderItem></Binder>", SCRIVX_UNPARSED],
    ["not XML at all", "{ }", SCRIVX_UNPARSED],
    ["billion laughs", LAUGHS, SCRIVX_UNPARSED],
    ["an external entity", EXTERNAL, SCRIVX_UNPARSED],
    ["no binder", '<?xml version="1.0"?><ScrivenerProject><Other/></ScrivenerProject>', NO_BINDER],
  ])("%s gives its sentence", (_name, xml, message) => {
    expect(readScrivProject({ name: "X", scrivxXml: xml, rtfByUuid: {} })).toEqual({ ok: false, message });
  });

  it("reads RTF with unbalanced braces and deep nesting without failing", () => {
    const xml = scrivxOf([{ id: "D", type: "DraftFolder", title: "Draft", kids: [{ id: "A", title: "A" }] }]);
    const hostile = `{\\rtf1 ${"{".repeat(50_000)}x}}}}}}}}`;
    const read = readScrivProject({ name: "X", scrivxXml: xml, rtfByUuid: { A: hostile } });
    expect(read.ok && read.value.groups[0].node.children[0].html).toBe("<p>x</p>");
  });
});
