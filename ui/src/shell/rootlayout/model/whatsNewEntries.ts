// The What's New dialog's entries, newest feature first as the dialog lists
// them. A picture that is missing from the bundle falls back to one shared
// picture, so an entry can ship before its picture does.

/** One entry of What's New: a title, a short body and its picture's address. */
export interface WhatsNewEntry {
  readonly title: string;
  readonly body: string;
  readonly image: string;
}

/** The picture shown for an entry whose own picture cannot be shown. */
export const WHATS_NEW_FALLBACK = "/whatsnew/fallback.webp";

/** Every entry of What's New, in the order the dialog lists them. */
export const WHATS_NEW: readonly WhatsNewEntry[] = [
  {
    title: "Act and Arc Bands",
    image: "/whatsnew/bands.webp",
    body: "Never lose track of where you are in the story. An act band and an arc band run above your cards, marking your acts and the turning points within them, so every scene shows which part of the story it belongs to.",
  },
  {
    title: "Build Worlds",
    image: "/whatsnew/location-world.webp",
    body: "Draw the world your story needs. Shape the land with rivers, seas, mountains and forests, raise towns that grow with their people, and put what stands in the way on the road: armies, monsters, strongholds and dragons. Go further and build a star system, where every craft keeps two clocks, time aboard and time at home.",
  },
  {
    title: "Location Map 2.0",
    image: "/whatsnew/location-map.webp",
    body: "Put your story on a real map. Pin your places and see how long each journey takes on foot, by horse, coach, train, ship or plane, at the speeds of your story's period, from Roman roads to steam trains. Add weather, look around in Google Maps, and play the journeys chapter by chapter.",
  },
  {
    title: "Character Map 2.0",
    image: "/whatsnew/character-map.webp",
    body: "Your cast, brought to life. Your protagonists sit at the heart of the story and everyone else orbits by importance, joined by the relationships that bind them. Press play and watch your characters arrive, meet and drift apart chapter by chapter, or follow any of them to see exactly where their stories cross.",
  },
  {
    title: "Stem Studio",
    image: "/whatsnew/stem-studio.webp",
    body: "Turn your favourite quotes into stunning social artwork, straight from your manuscript. Beautiful typography, custom layouts, photography and every format you need. Your words, your design, ready to share.",
  },
  {
    title: "Card Dock",
    image: "/whatsnew/card-dock.webp",
    body: "Your new home for every card you love. Keep your favourite techniques, Starter Packs and search close at hand, and carry beats anywhere your story needs them: park a card in the dock, then drop it onto another board or track as a move or a copy.",
  },
  {
    title: "Line Editing",
    image: "/whatsnew/line-editing.webp",
    body: "See what your prose is doing, sentence by sentence. Amber squiggles point out echoes, slips and tense changes, and Spotlight picks out the dialogue, long sentences and senses. You decide what to keep.",
  },
  {
    title: "Draft Versions and Takes",
    image: "/whatsnew/versions.webp",
    body: "Move between drafts of a scene whenever you like. Try a take to write it another way, more romantic, more violent or more restrained, and compare it side by side before you choose.",
  },
  {
    title: "Development Synchronisation",
    image: "/whatsnew/development-synchronisation.webp",
    body: "Send your editor a Word file and import their tracked changes straight back. Each scene returns with your plot beats, connections and development notes preserved in perfect sync.",
  },
  {
    title: "Stems",
    image: "/whatsnew/stems.webp",
    body: "Highlight your own book. Readers underline the lines they love. Stems let you find yours first, and keep every quote, line of dialogue and idea in one place.",
  },
  {
    title: "Manuscript Annotations",
    image: "/whatsnew/manuscript-annotations.webp",
    body: "Annotate your manuscript, then compile and print a copy with inline notes, tags and arc points in the margins.",
  },
  {
    title: "Gap placeholders",
    image: "/whatsnew/gap-placeholders.webp",
    body: "Never stop writing to check a fact. Type XXXX and carry on. Every gap becomes a note in one list, ready to fill in later.",
  },
  {
    title: "Stack Templates",
    image: "/whatsnew/templates.webp",
    body: "Hundreds of ready-made scene patterns, sorted by genre and kind of scene. Rest on one to read its beats before it goes anywhere near your board.",
  },
  {
    title: "Auto Backup",
    image: "/whatsnew/auto-backup.webp",
    body: "Tagged copies and rolling saves. Restoring opens an earlier version as a new project.",
  },
  {
    title: "Arc Matrix",
    image: "/whatsnew/arc-matrix.webp",
    body: "Every plant, payoff, question and reveal across your scenes, in Timeframes and Heatmap views, with a jump straight to any beat.",
  },
  {
    title: "Writing Reports",
    image: "/whatsnew/writing-reports.webp",
    body: "Pacing, character, plot thread, chapter, location, chronology and progress, all computed from your own project.",
  },
  {
    title: "Writing Proof Records",
    image: "/whatsnew/writing-proof-records.webp",
    body: "A thorough, opt-in, on-device record of how and when you wrote your book. Private, tamper-evident, saved inside your project file.",
  },
];
