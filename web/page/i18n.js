// SPDX-License-Identifier: GPL-3.0-or-later
// The page's texts: English is the key. The table (made by text-table.mjs
// from the Qt Linguist files) lists the English texts once and each
// language's in the same order, 0 where the English one stands. Numbers go
// into them as the digits 0-9, as the window does in every language.

// Marks a text the page translates later, so the table carries it.
export const marked = (source) => source;

// The languages whose classes write a decimal comma; every language gets the
// digits 0-9 and the real minus sign (as the core's NumberStyleFor).
const DecimalCommaLanguages = ['de', 'fr', 'es', 'it', 'pl', 'pt'];
const Minus = '\u2212';

// At most `decimals` digits after the mark, trailing zeros dropped; `point`
// and `minus` as the language writes them.
const formatNumberIn = (value, decimals, point = '.', minus = '-') => {
  const text = value.toFixed(Math.min(6, Math.max(0, decimals)));
  const trimmed = text.includes('.') ? text.replace(/\.?0+$/, '') : text;
  if (trimmed === '-0' || trimmed === '0') return '0';
  return trimmed.replace('.', point).replace('-', minus);
};

export const createTranslator = (table) => {
  const sourceIndex = new Map(table.sources.map((source, at) => [source, at]));
  const languages = Object.keys(table.texts);
  let language = 'en';
  const languageTag = (code) => code.replace('_', '-');
  const translation = (source) => table.texts[language]?.[sourceIndex.get(source)];
  const fill = (pattern, args, n) => pattern.replace(/%([n1-9])/g,
    (whole, which) => (which === 'n' ? String(n) : String(args[which - 1] ?? whole)));
  const tr = (source, ...args) => {
    const text = translation(source);
    return fill(typeof text === 'string' ? text : source, args);
  };
  // A text with %n takes the plural form for n the language asks for.
  const trn = (source, n, ...args) => {
    const forms = translation(source);
    if (!Array.isArray(forms)) return fill(source, args, n);
    const categories = table.plurals[language] || [];
    const at = categories.indexOf(new Intl.PluralRules(languageTag(language)).select(n));
    return fill(forms[at < 0 ? forms.length - 1 : at], args, n);
  };

  // The first of the wanted languages (tags as navigator.languages gives
  // them) the page has, else one of the same language (pt-PT: pt_BR, any
  // zh: zh_CN, any ar: ar), else English.
  const pickLanguage = (wanted) => {
    for (const tag of wanted) {
      if (typeof tag !== 'string' || tag === '') continue;
      const [primary, region = ''] = tag.toLowerCase().replace(/_/g, '-').split('-');
      const exact = languages.find((code) => code.toLowerCase() === (region ? `${primary}_${region}` : primary));
      const within = languages.find((code) => code.split('_')[0].toLowerCase() === primary);
      if (exact || within) return exact || within;
    }
    return 'en';
  };

  // A number as the page's language writes it: "−0,85" in German.
  const number = (value, decimals) => formatNumberIn(value, decimals,
    DecimalCommaLanguages.includes(language.split('_')[0]) ? ',' : '.', Minus);

  return {
    tr, trn, marked, number, pickLanguage, languageTag,
    get language() { return language; },
    get decimalMark() { return DecimalCommaLanguages.includes(language.split('_')[0]) ? ',' : '.'; },
    setLanguage(code) { language = code; },
    // More texts, as a second table of the same shape (the lessons' own).
    addTexts(more) {
      const base = table.sources.length;
      more.sources.forEach((source, at) => {
        table.sources.push(source);
        sourceIndex.set(source, base + at);
      });
      for (const [code, texts] of Object.entries(more.texts)) {
        const own = table.texts[code] || (table.texts[code] = []);
        while (own.length < base) own.push(0);
        own.push(...texts);
      }
    },
  };
};

// The table the build put in the page, or an empty one (English only).
export const pageTexts = () => (typeof zelbrinTexts === 'object' && zelbrinTexts
  ? zelbrinTexts : { plurals: { en: ['one', 'other'] }, sources: [], texts: { en: [] } });
