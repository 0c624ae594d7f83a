// The page's own texts, in one catalogue: a key, its Hungarian and its English.
// What the engine says (verdicts, messages, analysis, explanations, grading
// reasons) comes from the engine in the page's language, never from here.
//
// A text is a template, as the engine's catalogue (src/szoveg.h): {name} is a
// placeholder; {az name} the Hungarian article its value takes, a blank and
// the value ({Az name} capitalised); {name?one|many} the word for the count
// name (English plurals; the value itself is not written). In a key ending in
// _html the text is HTML, and so are the values: the caller escapes what it
// quotes. Both languages of a key name the same placeholders (the tests check
// it). A Hungarian text never writes "a(z)": {az name} chooses.
//
// The language: a link's "&nyelv=en" (or "hu"), else the one chosen last on
// this browser (by the switch or by a link), else Hungarian. Elements of the document name their texts:
// data-sz (the text), data-sz-html, data-sz-title, data-sz-aria (aria-label),
// data-sz-placeholder.
(function (gyoker) {
  'use strict';

  const SZOVEGEK = {
    // --- the page ---
    cim: { hu: 'veszt – veszteségmentes felbontás, lépésről lépésre', en: 'veszt – lossless decomposition, step by step' },
    alcim: { hu: 'Veszteségmentes-e a felbontás? A táblázatos módszer (chase) lépésről lépésre.',
             en: 'Is the decomposition lossless? The tableau test (the chase), step by step.' },
    nyelv: { hu: 'Nyelv', en: 'Language' },
    bemenet: { hu: 'Bemenet', en: 'Input' },
    fajl_gomb: { hu: 'Fájl megnyitása…', en: 'Open a file…' },
    kodolas: { hu: 'Kódolás:', en: 'Encoding:' },
    kodolas_title: { hu: 'A fájl kódolása: ebben jelennek meg a betűk, és futtatáskor ebbe kerül vissza a szöveg',
                     en: 'The file\'s encoding: the letters are shown in it, and a run turns the text back into it' },
    be_aria: { hu: 'Bemenet: soronként egy részséma, üres sor, soronként egy függőség',
               en: 'Input: a sub-schema per line, an empty line, a dependency per line' },
    be_sugo_html: { hu: 'Soronként egy részséma (vesszővel elválasztott nevek, szóköz nélkül), egy üres sor, ' +
                        'majd soronként egy függőség: <code>A,B-&gt;C</code>. A fájlt ide is húzhatja.',
                    en: 'A sub-schema per line (names separated by commas, no blanks), an empty line, ' +
                        'then a dependency per line: <code>A,B-&gt;C</code>. You may drop the file here too.' },
    futtat_html: { hu: 'Futtatás <span class="halvany">(Ctrl+Enter)</span>', en: 'Run <span class="halvany">(Ctrl+Enter)</span>' },
    hivatkozas: { hu: 'Hivatkozás a bemenetre', en: 'Link to this input' },
    felbont_3nf: { hu: '3NF felbontás', en: '3NF decomposition' },
    felbont_bcnf: { hu: 'BCNF felbontás', en: 'BCNF decomposition' },
    mint_konzolon: { hu: 'Mint a konzolon a {opcio}', en: 'As {opcio} does at the console' },
    elemzessel: { hu: 'Az elemzés a kimenetbe és a jelentésbe is', en: 'The analysis in the output and the report too' },
    magyarazattal: { hu: 'A magyarázatok is', en: 'The explanations too' },
    link_aria: { hu: 'Hivatkozás', en: 'Link' },
    eredmeny: { hu: 'Eredmény', en: 'Result' },
    feladat: { hu: 'Feladat', en: 'Exercise' },
    nem_futott: { hu: 'Még nem futott.', en: 'Not run yet.' },
    itelet_megjegyzes: { hu: 'Az eredmény csak a beolvasott sorokra érvényes: a bemenet egy részét a program nem olvasta ' +
                             '(lásd a szerkesztő alatt).',
                         en: 'The result holds only for the lines read: the program left a part of the input unread ' +
                             '(see below the editor).' },
    ellenpelda_nyit: { hu: 'Miért nem veszteségmentes? Ellenpélda', en: 'Why not lossless? A counterexample' },
    felbontas: { hu: 'Felbontás', en: 'Decomposition' },
    felbontas_vissza: { hu: 'Vissza a felbontott bemenethez', en: 'Back to the input decomposed' },
    elemzes: { hu: 'Elemzés', en: 'Analysis' },
    elemzes_cim_html: { hu: 'Elemzés <span class="halvany kicsi">(függőségőrzés, kulcsok, minimális fedés, normálformák)</span>',
                        en: 'Analysis <span class="halvany kicsi">(dependency preservation, keys, minimal cover, normal forms)</span>' },
    magyarazat: { hu: 'Magyarázat', en: 'Explanation' },
    magyarazat_cim_html: { hu: 'Miért? <span class="halvany kicsi csak-kepernyon">(kattintson egy aláhúzott tényre az elemzésben)</span>',
                           en: 'Why? <span class="halvany kicsi csak-kepernyon">(click an underlined fact in the analysis)</span>' },
    gyakorlas: { hu: 'Gyakorlás', en: 'Practice' },
    gyakorlas_hivatkozas: { hu: 'Hivatkozás a gyakorláshoz', en: 'Link to practise this' },
    lepesek: { hu: 'Lépések', en: 'Steps' },
    lepesek_ures: { hu: 'A futás után itt lépkedhet a táblázatok között.', en: 'After a run, step through the tableaux here.' },
    jelentes: { hu: 'Jelentés', en: 'Report' },
    fajlnev: { hu: 'Fájlnév:', en: 'File name:' },
    jelentes_le: { hu: 'Jelentés letöltése', en: 'Download the report' },
    kimenet: { hu: 'A program kimenete', en: 'The program\'s output' },
    masolas: { hu: 'Másolás', en: 'Copy' },
    letoltes: { hu: 'Letöltés', en: 'Download' },

    // --- the run (oldal.js) ---
    kodolasi_hiba: { hu: 'A bemenet {sor}. sorának „{karakter}” karakterét a választott kódolás ({kodolas}) nem tudja leírni, ' +
                         'így a bemenet nem futtatható. Írja át a karaktert, vagy válasszon másik kódolást a fájlnév mellett.',
                     en: 'The character "{karakter}" on line {sor} of the input cannot be written in the encoding chosen ' +
                         '({kodolas}), so the input cannot run. Change the character, or choose another encoding beside the file name.' },
    kodolasi_itelet: { hu: 'A bemenet nem írható le a választott kódolásban', en: 'The input cannot be written in the encoding chosen' },
    fut: { hu: 'Fut…', en: 'Running…' },
    szamol: { hu: 'Számol…', en: 'Working…' },
    tart: { hu: '{n}. lépésnél tart…', en: 'At step {n}…' },
    kimenet_tart: { hu: 'A kimenet készül ({n}. lépésnél tart)…', en: 'Making the output (at step {n})…' },
    kimenet_keszul: { hu: 'A kimenet készül…', en: 'Making the output…' },
    kimenet_nem: { hu: 'A kimenet nem készült el: {baj}', en: 'The output was not made: {baj}' },
    leallt: { hu: 'a számítás váratlanul leállt', en: 'the computation stopped unexpectedly' },
    lepesek_keszulnek: { hu: 'A lépések a kimenettel együtt készülnek…', en: 'The steps are made with the output…' },
    nincs_lepes: { hu: 'Nincs megjeleníthető lépés.', en: 'No steps to show.' },
    kihagyott: { hu: 'A kihagyott sorok a sorszámok között jelölve ({n} sor, az első: {elso}.).',
                 en: 'The lines left out are marked among the line numbers ({n} in all, the first: line {elso}).' },
    kihagyott_sor: { hu: 'Ezt a sort a program nem olvasta', en: 'The program did not read this line' },
    hibas_sor: { hu: '{n}. sor:', en: 'Line {n}:' },
    nagy_kimenet: { hu: 'A kimenet {mb} MB; itt csak az eleje látszik, a teljeset töltse le.',
                    en: 'The output is {mb} MB; only its start shows here: download the whole.' },
    masolva: { hu: 'Vágólapra másolva.', en: 'Copied to the clipboard.' },
    nincs_vagolap: { hu: 'A vágólap nem érhető el; jelölje ki és másolja kézzel.',
                     en: 'The clipboard is not available; select the text and copy it by hand.' },
    tul_hosszu_link: { hu: 'A hivatkozás {mb} MB lenne; a böngészők kb. 2 MB-nál hosszabb címet nem kezelnek, ' +
                           'ezért nem másoltuk. Ezt a bemenetet fájlként adja tovább.',
                       en: 'The link would be {mb} MB; browsers do not handle addresses longer than about 2 MB, ' +
                           'so it was not copied. Pass this input on as a file.' },
    helyi_link: { hu: 'Figyelem: a lap a gépéről (file://) nyílt meg, ezért ez a hivatkozás csak ezen a gépen működik. ' +
                      'Másnak a közzétett lap címével küldje (lásd a tanári panelt).',
                  en: 'Note: the page was opened from your computer (file://), so this link works only on this computer. ' +
                      'Send others the published page\'s address (see the teacher\'s panel).' },
    serult_link: { hu: 'A hivatkozásban lévő bemenet sérült (nem base64url).', en: 'The input in the link is damaged (not base64url).' },
    papiron_reszben: { hu: '\n… (a bemenet többi része a fájlban)', en: '\n… (the rest of the input is in the file)' },
    gyak_indit: { hu: 'Csinálja meg maga: a kezdeti táblázattól', en: 'Do it yourself: from the initial tableau' },
    gyak_folytat: { hu: 'Vissza a gyakorláshoz (elfogadott cserék: {n})', en: 'Back to the practice (changes accepted: {n})' },
    elvesz: { hu: 'Az eddigi gyakorlás elvész ({munka}), mert egy másik bemenet fut. Folytatja?\n\n' +
                  'Mégse: a gyakorlás megmarad; a szerkesztő szövegét visszaírva folytathatja.',
              en: 'The practice so far will be lost ({munka}), as another input runs. Go on?\n\n' +
                  'Cancel: the practice stays; put the editor\'s text back to go on with it.' },
    itelet_hibas: { hu: 'Hibás bemenet: a program elutasította', en: 'Faulty input: the program refused it' },
    itelet_memoria: { hu: 'Nincs elég memória ehhez a bemenethez', en: 'Not enough memory for this input' },
    itelet_nagy: { hu: 'A kimenet túl nagy ehhez a laphoz', en: 'The output is too large for this page' },
    nem_sikerult: { hu: 'A számítás nem sikerült: {baj}', en: 'The computation failed: {baj}' },

    // --- the decompositions (felbontas.js) ---
    felbontas_cim: { hu: '{fajta} felbontás', en: '{fajta} decomposition' },
    felbontas_nem_keszult: { hu: 'A szerkesztő bemenetéből nem készült felbontás:', en: 'No decomposition was made of the editor\'s input:' },
    felbontas_szerkesztoben: { hu: 'A felbontás ({uj}) most a szerkesztőben van; alatta a vizsgálata és az elemzése, ' +
                                   'ahogy a konzolon a --felbont {fajta} után.',
                               en: 'The decomposition ({uj}) is in the editor now; below, its test and its analysis, ' +
                                   'as after --felbont {fajta} at the console.' },

    // --- the implication panel (kovetkezik.js) and the 4NF button ---
    felbont_4nf: { hu: '4NF felbontás', en: '4NF decomposition' },
    kovetkezik: { hu: 'Következik-e?', en: 'Does it follow?' },
    kovetkezik_cim: { hu: 'Következik-e egy függőség?', en: 'Does a dependency follow?' },
    kovetkezik_sugo_html: { hu: 'Írjon be egy függőséget (<code>X-&gt;Y</code> vagy <code>X-&gt;&gt;Y</code>): a táblázatos módszer ' +
                                'két sorból indulva eldönti, következik-e a szerkesztőben álló bemenet függőségeiből.',
                            en: 'Type a dependency (<code>X-&gt;Y</code> or <code>X-&gt;&gt;Y</code>): the tableau test, ' +
                                'starting from two rows, decides whether it follows from the dependencies of the input in the editor.' },
    kovetkezik_fuggoseg: { hu: 'A vizsgálandó függőség', en: 'The dependency to test' },
    kovetkezik_pelda: { hu: 'például A->>B,C', en: 'for example A->>B,C' },
    kovetkezik_gomb: { hu: 'Vizsgálat', en: 'Test' },
    kovetkezik_hibas: { hu: 'Nem vizsgálható:', en: 'Cannot be tested:' },
    kovetkezik_lepesek: { hu: 'A táblázatos módszer lépései', en: 'The steps of the chase' },

    // --- the explanations' panels (magyarazat.js) ---
    m_es_meg_sor: { hu: '… és még {n} sor', en: '… and {n} more rows' },
    m_lista_kimenetben: { hu: ' (a teljes lista a kimenetben)', en: ' (the whole list is in the output)' },
    m_ellenpelda: { hu: 'Miért nem veszteségmentes? Ellenpélda', en: 'Why not lossless? A counterexample' },
    m_ellenpelda_sugo: { hu: 'A chase utolsó táblázata relációként (a „0” értéke a, a k. szimbólumé bk): minden függőséget teljesít. ' +
                             'Vetítsük a részsémákra, majd illesszük vissza: az illesztésben új sorok jelennek meg, köztük a csupa a sor.',
                         en: 'The chase\'s last tableau as a relation ("0" is a, symbol k is bk): it satisfies every dependency. ' +
                             'Project it on the sub-schemas and join them back: new rows appear in the join, the row of a\'s among them.' },
    m_relacio: { hu: 'A reláció', en: 'The relation' },
    m_vetulet: { hu: '{n}. vetület', en: 'Projection {n}' },
    m_es_meg_vetulet: { hu: '… és még {n} vetület (a kimenetben mind)', en: '… and {n} more projections (all in the output)' },
    m_illesztes: { hu: 'A vetületek illesztése (az új sorok kiemelve)', en: 'The join of the projections (the new rows marked)' },
    m_elveszo: { hu: 'Miért vész el {fuggoseg}? Két sor', en: 'Why is {fuggoseg} lost? Two rows' },
    m_elveszo_sugo: { hu: 'A bal oldal lezárása a vetületeken át nem éri el a jobb oldalt. Két sor, amely pontosan ezekben egyezik: {z}; ' +
                          'minden részséma tartalma érvényes, az illesztésük mégis megsérti a függőséget.',
                      en: 'The closure of the left side through the projections does not reach the right side. Two rows that agree on exactly {z}: ' +
                          'each sub-schema\'s content is legal, yet their join breaks the dependency.' },
    m_ket_sor: { hu: 'A két sor', en: 'The two rows' },
    m_tartalom: { hu: '{n}. részséma tartalma', en: 'Content of sub-schema {n}' },
    m_kulcs: { hu: 'Miért kulcs {kulcs}? Lezárás', en: 'Why is {kulcs} a key? Its closure' },
    m_minimalis: { hu: 'Minimális: egyik attribútuma nélkül sem határozza meg a sémát.',
                   en: 'Minimal: without any one of its attributes it no longer determines the schema.' },
    m_normalforma: { hu: '{resz} részséma: miért {forma}? {fd}', en: 'Sub-schema {resz}: why {forma}? {fd}' },
    m_megnyit: { hu: 'Miért? A magyarázat megnyitása', en: 'Why? Open the explanation' },
    m_tobbi: { hu: '… és még {n} magyarázat: mind a kimenetben, ha „A magyarázatok is” be van kapcsolva.',
               en: '… and {n} more explanations: all in the output when "The explanations too" is on.' },

    // --- the practice mode (gyakorlas.js) ---
    gy_bevezeto: { hu: 'Írjon át egy cellát (kattintás, vagy a nyilakkal odalépve Enter vagy gépelés; Enter ellenőriz, ' +
                       'Escape elvet): a régi jel az oszlop minden cellájában az újra cserélődik, ahogy a táblázatos módszer ' +
                       'cseréli. Minden cserét a program azonnal ellenőriz. Két különböző jel egyesítése egy csere; ' +
                       'egy jel átnevezése új jelre nem az.',
                   en: 'Change a cell (click it, or reach it with the arrows and press Enter or type; Enter checks, ' +
                       'Escape drops): the old symbol changes to the new one in every cell of the column, as the chase ' +
                       'changes it. The program checks each change at once. Equating two different symbols is a change; ' +
                       'renaming a symbol to a new one is not.' },
    gy_kilep: { hu: 'Kilépés a gyakorlásból', en: 'Leave the practice' },
    gy_megoldas: { hu: 'A megoldás megmutatása', en: 'Show the solution' },
    gy_elrejt: { hu: 'A megoldás elrejtése', en: 'Hide the solution' },
    gy_elavult: { hu: 'A bemenet a gyakorlás kezdete óta megváltozott: ez a rács a korábbi bemenet feladata. ' +
                      'A „Futtatás” az új bemenetet futtatja (az itteni munka elvesztése előtt megkérdezzük).',
                  en: 'The input has changed since the practice began: this grid is the earlier input\'s exercise. ' +
                      '"Run" runs the new input (you are asked before the work here is lost).' },
    gy_kezdeti: { hu: 'Kezdeti táblázat', en: 'Initial tableau' },
    gy_csere_utan: { hu: '{n}. csere után', en: 'After change {n}' },
    gy_racs: { hu: 'A táblázat: Enter vagy gépelés átírja a cellát, a nyilak lépnek',
               en: 'The tableau: Enter or typing changes the cell, the arrows move' },
    gy_fuggosegek: { hu: 'Függőségek', en: 'Dependencies' },
    gy_tobbi_fuggoseg: { hu: '… és még {n} függőség (a bemenetben mind)', en: '… and {n} more dependencies (all in the input)' },
    gy_jeloles: { hu: 'Jelölés:', en: 'Notation:' },
    gy_jeloles_program: { hu: 'a program szerint (0, 1, 2)', en: 'the program\'s (0, 1, 2)' },
    gy_jeloles_tankonyv: { hu: 'tankönyvi (aj, bij)', en: 'the textbook\'s (aj, bij)' },
    gy_tankonyvi_beiras: { hu: 'Beírva: a1 az 1. oszlop „0” jele, b21 a 2. sor jele az 1. oszlopban.',
                           en: 'Typed: a1 is column 1\'s "0", b21 is row 2\'s symbol in column 1.' },
    gy_tankonyvi_vesszovel: { hu: 'Beírva: a1 az 1. oszlop „0” jele, b21 a 2. sor jele az 1. oszlopban ' +
                                  '(itt, mert 9-nél több sor vagy oszlop van, vesszővel: b2,1).',
                              en: 'Typed: a1 is column 1\'s "0", b21 is row 2\'s symbol in column 1 ' +
                                  '(here, with more than 9 rows or columns, with a comma: b2,1).' },
    gy_tipp: { hu: 'Tipp', en: 'Hint' },
    gy_vissza: { hu: 'Visszavonás', en: 'Undo' },
    gy_igen: { hu: 'Veszteségmentes', en: 'Lossless' },
    gy_nem: { hu: 'Nem veszteségmentes', en: 'Not lossless' },
    gy_uj_jel: { hu: '{r}. sor, {nev}: új jel', en: 'Row {r}, {nev}: new symbol' },
    gy_cella: { hu: '{r}. sor, {nev}: {jel}', en: 'Row {r}, {nev}: {jel}' },
    gy_nem_ellenorizte: { hu: 'A program nem tudta ellenőrizni: {ok}', en: 'The program could not check it: {ok}' },
    gy_nem_kodolhato: { hu: '{hol}: a „{k}” karakter nem írható le a feladat kódolásában ({kod}).',
                        en: '{hol}: the character "{k}" cannot be written in the exercise\'s encoding ({kod}).' },
    gy_helyes: { hu: 'Helyes csere: {nev} oszlopában {regi} → {uj}.', en: 'Right change: in column {nev}, {regi} → {uj}.' },
    gy_hibas: { hu: 'Hibás csere, a táblázat nem változott: {ok}', en: 'Wrong change, the tableau stays as it was: {ok}' },
    gy_atnevezes: { hu: 'Ez csak átnevezés, nem csere: {nev} oszlopában {regi} helyett egy új jel, {uj} ' +
                        'állna, de ettől egyik két sor sem egyezne jobban, mint eddig. Egy csere két, az oszlopban már álló jelet ' +
                        'egyesít (vagy az egyiket „0”-ra cseréli). A táblázat nem változott, és ez nem számít cserének.',
                    en: 'This only renames, it is no change: in column {nev}, a new symbol {uj} would stand for {regi}, ' +
                        'but no two rows would agree more than before. A change equates two symbols the column already holds ' +
                        '(or changes one of them to "0"). The tableau stays as it was, and this does not count as a change.' },
    gy_mas_oszlop: { hu: '{jel}: ez egy másik oszlop jele (oszlopszáma {c}); {nev} oszlopszáma {sajat}, ott a megkülönböztetett jel a{sajat}.',
                     en: '{jel} is a symbol of column {c}; in column {nev} (column {sajat}) the distinguished symbol is a{sajat}.' },
    gy_nincs_sor: { hu: '{jel}: ez a jel a táblázat {i}. sorából indulna, de ilyen sor nincs.',
                    en: 'The symbol {jel} would start from row {i} of the tableau, but there is no such row.' },
    gy_nem_tankonyvi: { hu: '{jel}: ez nem tankönyvi jel: a b után a sor, majd az oszlop száma áll (például b21: a 2. sor jele az 1. oszlopban).',
                        en: '{jel} is no textbook symbol: b is followed by the row\'s number, then the column\'s (for example b21: row 2\'s symbol in column 1).' },
    gy_vesszovel: { hu: 'Ebben a táblázatban 9-nél több sor vagy oszlop van: a sor és az oszlop száma közé vessző kell (például b1,12), nem {jel}.',
                    en: 'This tableau has more than 9 rows or columns: a comma goes between the row\'s and the column\'s number (for example b1,12), not {jel}.' },
    gy_nincs_tipp: { hu: 'Egyik függőség sem változtat már a táblázaton.', en: 'No dependency changes the tableau any more.' },
    gy_tippje: { hu: 'Tipp: {az fd} alkalmazható {az s1}. és {az s2}. sorra (bal oldaluk egyezik), ' +
                     '{az n} oszlopban: a bekeretezett {a} és {b} egyesíthető.',
                 en: 'Hint: {fd} applies to rows {s1} and {s2} (their left sides agree), ' +
                     'in column {n}: the outlined {a} and {b} may be equated.' },
    gy_kezdeti_nincs_vissza: { hu: 'Ez a kezdeti táblázat: nincs mit visszavonni.', en: 'This is the initial tableau: nothing to undo.' },
    gy_visszavonva: { hu: 'Az utolsó csere visszavonva.', en: 'The last change is undone.' },
    gy_nem_olvashato: { hu: 'A feladat nem olvasható: {ok}', en: 'The exercise cannot be read: {ok}' },
    gy_valasz_nem_olvashato: { hu: 'A válasz nem olvasható: {ok}', en: 'The answer cannot be read: {ok}' },
    gy_itelet_helyes: { hu: 'Ítélet: helyes. Változtatások: {lepesek}', en: 'Verdict: right. Changes: {lepesek}' },
    gy_itelet_hibas: { hu: 'Ítélet: hibás: {ok}. Változtatások: {lepesek}', en: 'Verdict: wrong: {ok}. Changes: {lepesek}' },
    gy_lepesek_jok: { hu: 'helyesek és befejezettek.', en: 'right and complete.' },
    gy_lepesek_hianyoznak: { hu: 'hiányoznak.', en: 'missing.' },
    gy_elemzes: { hu: 'Az elemzés', en: 'The analysis' },
    gy_elemzes_gomb: { hu: 'Elemzés ellenőrzése', en: 'Check the analysis' },
    gy_letolt: { hu: 'Válasz letöltése', en: 'Download the answer' },
    gy_nincs_megadva: { hu: 'nincs megadva', en: 'not given' },
    gy_helyes_mezo: { hu: '✓ helyes', en: '✓ right' },
    gy_hibas_mezo: { hu: '✗ {ok}', en: '✗ {ok}' },
    gy_pont: { hu: 'Az elemzés mezői: {k}/{n} helyes. A teljes válasz pontszáma (az ítélettel és a ' +
                   'változtatásokkal, ahogy a konzolos ellenőrzés a letöltött válaszra adja): {ossz}.',
               en: 'The analysis fields: {k}/{n} right. The whole answer\'s score (with the verdict and the ' +
                   'changes, as the console\'s grading gives it for the downloaded answer): {ossz}.' },
    gy_munka_cserek: { hu: 'elfogadott cserék: {n}', en: 'changes accepted: {n}' },
    gy_munka_mezok: { hu: 'kitöltött mezők: {n}', en: 'fields filled in: {n}' },
    gy_munka_itelet: { hu: 'a kimondott ítélet', en: 'the verdict given' },
    gy_orzes: { hu: 'Függőségőrzés', en: 'Dependency preservation' },
    gy_orzes_minta: { hu: 'IGEN vagy NEM', en: 'YES or NO' },
    gy_nem_kovetkezik: { hu: 'Nem következik a vetületekből (soronként egy)', en: 'Not implied by the projections (one a line)' },
    gy_kulcsok: { hu: 'Kulcsok', en: 'Keys' },
    gy_elsodleges: { hu: 'Elsődleges attribútumok', en: 'Prime attributes' },
    gy_fedes: { hu: 'Minimális fedés', en: 'Minimal cover' },
    gy_peldaul: { hu: 'például {minta}', en: 'for example {minta}' },
    gy_reszsema: { hu: '{i}. részséma normálformája', en: 'Normal form of sub-schema {i}' },
    gy_reszsema_minta: { hu: 'BCNF, 3NF, 2NF vagy 1NF', en: 'BCNF, 3NF, 2NF or 1NF' },
    gy_reszsema_minta_tobb: { hu: '4NF, BCNF, 3NF, 2NF vagy 1NF', en: '4NF, BCNF, 3NF, 2NF or 1NF' },

    // The practice mode's rows added by a multivalued dependency.
    gy_bevezeto_tobb: { hu: 'Egy többértékű függőség (X->>Y) új sort ad két sorból, amelyek X-en egyeznek: X és Y az elsőből, ' +
                            'a többi a másodikból. Az új sort a rács alatti sávban lehet hozzáadni; a program ezt is azonnal ellenőrzi.',
                        en: 'A multivalued dependency (X->>Y) adds a new row from two rows that agree on X: X and Y from the first, ' +
                            'the rest from the second. Add it with the bar under the grid; the program checks it at once too.' },
    gy_sor_cim: { hu: 'Új sor:', en: 'New row:' },
    gy_sor_fuggoseg: { hu: 'függőség', en: 'dependency' },
    gy_sor_elso: { hu: 'X és Y ebből a sorból', en: 'X and Y from row' },
    gy_sor_masodik: { hu: 'a többi ebből', en: 'the rest from row' },
    gy_sor_gomb: { hu: 'Sor hozzáadása', en: 'Add the row' },
    gy_sor_ures: { hu: 'Adja meg mindkét sor számát (1 és {m} között).', en: 'Give the numbers of both rows (from 1 to {m}).' },
    gy_sor_helyes: { hu: 'Helyes változtatás: új sor a táblázat végén ({n}. sor) {fd} szerint; X és Y ebből a sorból: {s1}., a többi ebből: {s2}.',
                     en: 'Right change: a new row at the end of the tableau (row {n}) by {fd}; X and Y from row {s1}, the rest from row {s2}.' },
    gy_sor_hibas: { hu: 'Ez a sor nem adható hozzá, a táblázat nem változott: {ok}', en: 'This row cannot be added, the tableau stays as it was: {ok}' },
    gy_tippje_sor: { hu: 'Tipp: {az fd} új sort ad {az s1}. és {az s2}. sorból (bal oldaluk egyezik): {xy} a bekeretezett első sorból, ' +
                         'a többi a másodikból. A hozzáadás mezői ki vannak töltve.',
                     en: 'Hint: {fd} adds a row from rows {s1} and {s2} (their left sides agree): {xy} from the first outlined row, ' +
                         'the rest from the second. The fields for adding it are filled in.' },
    gy_lepes_utan: { hu: '{n}. változtatás után', en: 'After change {n}' },
    gy_visszavonva_sor: { hu: 'Az utolsó új sor visszavonva.', en: 'The last new row is undone.' },
    gy_uj_sor: { hu: '{r}. sor: új, egy többértékű függőség adta', en: 'Row {r}: new, added by a multivalued dependency' },

    // --- the teacher's panel (tanar.js) ---
    t_summary: { hu: 'Tanári panel: feladatok rendelésre, egy változat minden hallgatónak',
                 en: 'Teacher\'s panel: exercises to order, a variant for every student' },
    t_bevezeto_html: { hu: 'Mint a konzolon a <code>veszt --feladat</code>: a program addig sorsol, amíg a feladat ' +
                           'minden kért tulajdonsága teljesül, és mindegyiket ugyanaz a vizsgálat dönti el, amely a futtatáskor. ' +
                           'Az üresen hagyott mező tetszőleges.',
                       en: 'As <code>veszt --feladat</code> at the console: the program draws until the exercise has every ' +
                           'property asked for, each decided by the same test as a run. A field left empty may be anything.' },
    t_oldal_html: { hu: 'A lap címe a hivatkozásokban <span class="halvany kicsi">(minden alábbi hivatkozás és a Moodle-fájl ezt használja)</span>',
                    en: 'The page\'s address in the links <span class="halvany kicsi">(every link below and the Moodle file use it)</span>' },
    t_oldal_pelda: { hu: 'például https://pelda.hu/veszt/index.html', en: 'for example https://example.edu/veszt/index.html' },
    t_attributumok: { hu: 'Attribútumok', en: 'Attributes' },
    t_reszsemak: { hu: 'Részsémák', en: 'Sub-schemas' },
    t_fuggosegek: { hu: 'Függőségek', en: 'Dependencies' },
    t_fuggosegek_pelda: { hu: 'attribútumok − 1', en: 'attributes − 1' },
    t_tobbertekuek: { hu: 'Többértékű függőségek (X->>Y)', en: 'Multivalued dependencies (X->>Y)' },
    t_vesztesegmentes: { hu: 'Veszteségmentes', en: 'Lossless' },
    t_mindegy: { hu: 'mindegy', en: 'any' },
    t_igen: { hu: 'igen', en: 'yes' },
    t_nem: { hu: 'nem', en: 'no' },
    t_lepesek: { hu: 'Legalább ennyi változtató lépés', en: 'At least this many changing steps' },
    t_orzo: { hu: 'Függőségőrző', en: 'Dependency-preserving' },
    t_kulcsok: { hu: 'Legalább ennyi kulcs', en: 'At least this many keys' },
    t_normalforma: { hu: 'Legalacsonyabb normálforma', en: 'Lowest normal form' },
    t_nevek: { hu: 'Nevek', en: 'Names' },
    t_nevek_szavak: { hu: 'szavak (Neptun, Nev, Szak, …)', en: 'words (Neptun, Nev, Szak, …)' },
    t_mag: { hu: 'Mag', en: 'Seed' },
    t_mag_magyarazat_html: { hu: 'a sorsolás kezdőértéke (a konzolon <code>--mag</code>): ugyanaz a mag ' +
                                 'ugyanazokkal a beállításokkal mindig ugyanazt a feladatot adja',
                             en: 'the draw\'s starting value (<code>--mag</code> at the console): the same seed ' +
                                 'with the same settings always gives the same exercise' },
    t_keszit: { hu: 'Feladat készítése', en: 'Make an exercise' },
    t_kovetkezo: { hu: 'Következő változat', en: 'Next variant' },
    t_kovetkezo_title: { hu: 'A következő mag feladata ugyanezekkel a beállításokkal', en: 'The next seed\'s exercise with the same settings' },
    t_nyomtat: { hu: 'A panel nyomtatása…', en: 'Print the panel…' },
    t_betolt: { hu: 'Betöltés a szerkesztőbe', en: 'Load into the editor' },
    t_megoldas: { hu: 'Megoldókulcs letöltése', en: 'Download the answer key' },
    t_link: { hu: 'A feladat hivatkozása', en: 'The exercise\'s link' },
    t_osztaly: { hu: 'Egy osztálynak', en: 'For a class' },
    t_hallgatok: { hu: 'Hallgatók azonosítói (például Neptun-kódok), soronként egy',
                   en: 'Students\' identifiers (for example Neptun codes), one a line' },
    t_hallgatok_megjegyzes_html: { hu: 'A kis- és nagybetű és a szélein álló szóköz nem számít: ' +
                                       'abc123 és ABC123 ugyanazt a változatot kapja (mint a konzolon a <code>--hallgato</code>).',
                                   en: 'Case and blanks at the ends do not count: abc123 and ABC123 get the same variant ' +
                                       '(as with <code>--hallgato</code> at the console).' },
    t_linkek: { hu: 'Azonosító és hivatkozás, tabulátorral elválasztva', en: 'Identifier and link, separated by a tab' },
    t_linkek_gomb: { hu: 'Hivatkozások készítése', en: 'Make the links' },
    t_valtozatok: { hu: 'Változatok', en: 'Variants' },
    t_link_nelkul: { hu: 'hivatkozás nélkül', en: 'without a link' },
    t_link_nelkul_title: { hu: 'Zárthelyihez: a lap megadná a választ', en: 'For an exam: the page would give the answer away' },
    t_moodle: { hu: 'Moodle XML letöltése', en: 'Download the Moodle XML' },
    t_elozo_fut: { hu: 'Az előző kérés még fut; várja meg.', en: 'The last request is still running; wait for it.' },
    t_vesztesegmentes_html: { hu: 'Veszteségmentes: <b>{igen}</b> ({n} lépés változtatta a táblázatot)',
                              en: 'Lossless: <b>{igen}</b> ({n} {n?step|steps} changed the tableau)' },
    t_orzo_html: { hu: 'Függőségőrző: <b>{igen}</b>', en: 'Dependency-preserving: <b>{igen}</b>' },
    t_kulcsok_html: { hu: 'Kulcsok száma: <b>{n}</b>', en: 'Number of keys: <b>{n}</b>' },
    t_normalformak_html: { hu: 'Részsémák normálformája: <b>{nf}</b> (a legalacsonyabb: {legalacsonyabb})',
                           en: 'Normal forms of the sub-schemas: <b>{nf}</b> (the lowest: {legalacsonyabb})' },
    t_keres: { hu: 'Keres…', en: 'Searching…' },
    t_nincs_valasz: { hu: 'nincs válasz', en: 'no answer' },
    t_egy_azonosito: { hu: 'Írjon be legalább egy azonosítót (soronként egyet).', en: 'Enter at least one identifier (one a line).' },
    t_keszul: { hu: '{n} változat készül…', en: 'Making {n} variants…' },
    t_osztaly_kesz: { hu: '{n} hallgató, mindegyiknek saját változat ({parancs} --hallgato AZONOSITO).',
                      en: 'Students: {n}, each with a variant of their own ({parancs} --hallgato ID).' },
    t_ugyanaz: { hu: ' Figyelem: {parok} ugyanaz az azonosító (a kis- és nagybetű és a szélső szóköz nem számít), ' +
                     'ugyanazt a változatot kapják.',
                 en: ' Note: {parok} are the same identifier (case and blanks at the ends do not count), ' +
                     'and get the same variant.' },
    t_par: { hu: '{a} és {b}', en: '{a} and {b}' },
    t_moodle_keszul: { hu: '{n} változat készül a Moodle-fájlba…', en: 'Making {n} variants for the Moodle file…' },
    t_moodle_kesz: { hu: 'Letöltve: veszt-feladatok.xml ({parancs}).', en: 'Downloaded: veszt-feladatok.xml ({parancs}).' },
    t_cim_sajat: { hu: 'A lap saját címe, ahogy most elérte: ha a hallgatók is ezen érik el, így hagyhatja.',
                   en: 'The page\'s own address as you reached it: if students reach it there too, leave it so.' },
    t_cim_kell: { hu: 'Kötelező: a lap most a gépéről (file://) nyílt meg, és egy ilyen hivatkozás másnak nem működik. ' +
                      'Adja meg a közzétett lap címét (a web mappa bármely webszerveren, vagy Moodle-ben Mappa erőforrásként; ' +
                      'ott nyissa meg az index.html-t, és másolja ki a címét).',
                  en: 'Required: the page was opened from your computer (file://), and such a link does not work for others. ' +
                      'Enter the published page\'s address (the web folder on any web server, or in Moodle as a Folder resource; ' +
                      'open index.html there and copy its address).' },
    t_cim_ures: { hu: 'Adja meg fent a lap címét: enélkül a hivatkozás nem működne másnak.',
                  en: 'Enter the page\'s address above: without it the link would not work for others.' },
    t_cim_nem_http: { hu: 'A cím http:// vagy https:// kezdetű legyen (a közzétett lapé), különben a hivatkozás nem működik másnak.',
                      en: 'The address must start with http:// or https:// (the published page\'s), or the link does not work for others.' },
    t_cim_kettoskereszt: { hu: 'A címben nem lehet # jel: a hivatkozás a # után viszi a feladatot. Adja meg a # előtti részt.',
                           en: 'The address cannot hold a #: the link carries the exercise after the #. Enter the part before the #.' },
    t_cim_karakter: { hu: 'A címben nem lehet szóköz, idézőjel, < vagy > jel, sem vezérlőkarakter (a szóköz helyett %20).',
                      en: 'The address cannot hold a blank, a quote, < or >, nor a control character (%20 for a blank).' },
    t_moodle_cim: { hu: 'Adja meg fent a lap címét, vagy jelölje be a „hivatkozás nélkül” mezőt (zárthelyihez).',
                    en: 'Enter the page\'s address above, or tick "without a link" (for an exam).' },
    t_link_nincs: { hu: 'a hivatkozáshoz adja meg fent a lap címét', en: 'enter the page\'s address above for the link' },

    // --- the step viewer (lepesek.js); in a key ending in _html the values are HTML too ---
    l_sorszam: { hu: '{r}.', en: '{r}' },
    en_l_sorszam: { hu: '{az r}.', en: '{r}' },
    l_lista_ket: { hu: '{eleje} és {utolso}', en: '{eleje} and {utolso}' },
    l_lista_hosszu: { hu: '{eleje}, … és {utolso} ({n} sor)', en: '{eleje}, … and {utolso} ({n} rows)' },
    l_uj_sor_html: { hu: '<b>r<sub>{r}</sub> új sor:</b> {elol} innen: r<sub>{elso}</sub>; {tobbi} innen: r<sub>{masodik}</sub> ' +
                         '— a két sor egyezik ebben: {bal}.',
                     en: '<b>r<sub>{r}</sub> is new:</b> {elol} from r<sub>{elso}</sub>; {tobbi} from r<sub>{masodik}</sub> ' +
                         '— the two rows agree on {bal}.' },
    l_meg_uj_sor: { hu: '… és még {n} új sor.', en: '… and {n} more new rows.' },
    l_nincs_uj_html: { hu: 'Nincs két sor, amely egyezne ebben: {bal}; a lépés nem ad új sort.',
                       en: 'No two rows agree on {bal}; the step adds no row.' },
    l_megvan_html: { hu: 'Az ebben egyező sorok ({bal}) minden párosítása megvan már a táblázatban; a lépés nem ad új sort.',
                     en: 'Every pairing of the rows that agree on {bal} is in the tableau already; the step adds no row.' },
    l_valtozas_html: { hu: '<b>{r}. sor, {oszlop}:</b> {regi} helyett {uj} — ', en: '<b>Row {r}, {oszlop}:</b> {uj} for {regi} — ' },
    l_nincs_feljegyezve: { hu: 'a csoportok ennél a lépésnél nincsenek feljegyezve (túl nagy táblázat).',
                           en: 'the groups of this step were not recorded (too large a tableau).' },
    l_minden_egyezik_html: { hu: 'minden sor egyezik ebben: {bal}.', en: 'every row agrees on {bal}.' },
    l_sorok_egyeznek_html: { hu: '{sorok} sor egyezik ebben: {bal}.', en: 'rows {sorok} agree on {bal}.' },
    l_atnevezes_html: { hu: 'átnevezés: {oszlop} oszlopában minden {regi} helyett {uj} áll, ebben a sorban is, ' +
                            'bár ez a sor nem egyezik {sorok} sorral ebben: {bal}.',
                        en: 'renaming: every {regi} in column {oszlop} becomes {uj}, in this row too, ' +
                            'though this row does not agree with rows {sorok} on {bal}.' },
    l_nem_valtoztat_html: { hu: 'Nincs két sor, amely egyezne ebben: {bal}; a lépés nem változtat semmit.',
                            en: 'No two rows agree on {bal}; the step changes nothing.' },
    l_mind_egyezik_mar_html: { hu: 'Minden sor egyezik ebben: {bal}, és ebben is már egyezik: {jobb}; nincs mit egyesíteni.',
                               en: 'Every row agrees on {bal}, and on {jobb} already; nothing to equate.' },
    l_egyeznek_mar_html: { hu: 'Egyezik {sorok} sor ebben: {bal}, és ebben is már: {jobb}; nincs mit egyesíteni.',
                           en: 'Rows {sorok} agree on {bal}, and on {jobb} already; nothing to equate.' },
    l_meg_valtozas: { hu: '… és még {n} változás.', en: '… and {n} more changes.' },
    l_csupa: { hu: 'csupa „{nulla}”', en: 'all "{nulla}"' },
    l_nulla_kezdettol: { hu: 'A táblázat {z}. sora már a kezdeti táblázatban {csupa}: a részséma minden attribútumot tartalmaz. ',
                         en: 'Row {z} is {csupa} in the initial tableau already: its sub-schema holds every attribute. ' },
    l_nulla_most: { hu: 'A táblázat {z}. sora ebben a lépésben {csupa} lett. ', en: 'Row {z} became {csupa} in this step. ' },
    l_nulla_azota: { hu: 'A táblázat {z}. sora {csupa} (ilyen lett: {j}. lépés után). ',
                     en: 'Row {z} has been {csupa} since step {j}. ' },
    l_nulla_jelentes: { hu: 'Egy ilyen sor azt jelenti, hogy a részsémákra vett vetületek összekapcsolása ' +
                            'nem ad az eredetin kívül más sort: a felbontás veszteségmentes.',
                        en: 'Such a row means that the join of the projections on the sub-schemas gives no row ' +
                            'beyond the original ones: the decomposition is lossless.' },
    l_menet_vegeig: { hu: ' A program a menet végéig folytatja (utolsó lépése: {n}.), csak egy teljes menet után dönt.',
                      en: ' The program goes on to the end of the pass (step {n}): it decides only after a whole pass.' },
    l_ellenpelda_html: { hu: ' A végső táblázat ellenpélda: minden függőséget teljesít, mégis a részsémákra vett vetületeinek ' +
                             'összekapcsolásában megjelenik egy sor, amely nincs benne: <a href="#" class="folos-link">a {csupa} fölös sor</a>.',
                         en: ' The final tableau is a counterexample: it satisfies every dependency, yet the join of its projections ' +
                             'on the sub-schemas holds a row it lacks: <a href="#" class="folos-link">the spurious row, {csupa}</a>.' },
    l_nincs_fuggoseg_html: { hu: 'Nincs függőség, így egy lépés sincs, és egyik sor sem {csupa}: a felbontás <b>nem veszteségmentes</b>.{ellenpelda}',
                             en: 'There is no dependency, so there is no step, and no row is {csupa}: the decomposition is <b>not lossless</b>.{ellenpelda}' },
    l_vege_html: { hu: 'Vége: a legutóbbi menetben ({elso}.–{utolso}. lépés) egyik függőség sem változtatott semmit, ' +
                       'így újabb lépés sem változtatna, és egyik sor sem {csupa}: a felbontás <b>nem veszteségmentes</b>.{ellenpelda}',
                   en: 'The end: in the last pass (steps {elso}–{utolso}) no dependency changed anything, ' +
                       'so no further step would, and no row is {csupa}: the decomposition is <b>not lossless</b>.{ellenpelda}' },
    l_kezdeti_html: { hu: '<b>Kezdeti táblázat</b> <span class="halvany">{utana}</span>', en: '<b>Initial tableau</b> <span class="halvany">{utana}</span>' },
    l_utana: { hu: '(utána a 0.–{n}. lépés)', en: '(then steps 0–{n})' },
    l_nincs_lepes: { hu: '(nincs lépés)', en: '(no steps)' },
    l_lepes_cim_html: { hu: '<b>{k}. lépés után</b> <span class="halvany">(a 0.–{n}. közül)</span> · {menet}. menet · ' +
                            'függőség: <code class="fuggoseg-nevek">{nevek}</code> <span class="halvany">oszlopokkal:</span> ' +
                            '<code class="fuggoseg-oszlopok">{oszlopok}</code> · <span class="valtozas-szam">{valtozas}</span>',
                        en: '<b>After step {k}</b> <span class="halvany">(of 0–{n})</span> · pass {menet} · ' +
                            'dependency: <code class="fuggoseg-nevek">{nevek}</code> <span class="halvany">by column:</span> ' +
                            '<code class="fuggoseg-oszlopok">{oszlopok}</code> · <span class="valtozas-szam">{valtozas}</span>' },
    l_uj_sorok: { hu: '{n} új sor', en: 'new rows: {n}' },
    l_nem_adott: { hu: 'nem adott új sort', en: 'added no row' },
    l_cella_valtozott: { hu: '{n} cella változott', en: 'cells changed: {n}' },
    l_nem_valtozott: { hu: 'nem változott semmi', en: 'nothing changed' },
    l_jelek_tankonyv_html: { hu: '<li><b>a<sub>j</sub></b>: a j. oszlop megkülönböztetett jele (a program „0” jele); az oszlop száma a neve mellett áll.</li>' +
                                 '<li><b>b<sub>ij</sub></b>: ismeretlen érték a j. oszlopban, az i. sorból indult (a program „i” jele){vesszo}.</li>' +
                                 '<li>Egyesítéskor a csoport az „a” jelet tartja meg, ha van; különben azt a b-t, amelynek sorszáma szövegként a kisebb ' +
                                 '(b<sub>10…</sub> előbb jön, mint b<sub>2…</sub>).</li>',
                             en: '<li><b>a<sub>j</sub></b>: the distinguished symbol of column j (the program\'s "0"); the column\'s number stands beside its name.</li>' +
                                 '<li><b>b<sub>ij</sub></b>: an unknown value in column j, from row i (the program\'s "i"){vesszo}.</li>' +
                                 '<li>Equating, a group keeps the "a" symbol when it has one; else the b whose row number is the smaller as text ' +
                                 '(b<sub>10…</sub> comes before b<sub>2…</sub>).</li>' },
    l_vesszovel_html: { hu: '; itt <b>b<sub>i,j</sub></b>, vesszővel, mert 9-nél több sor vagy oszlop van',
                        en: '; here <b>b<sub>i,j</sub></b>, with a comma, as there are more than 9 rows or columns' },
    l_jelek_program_html: { hu: '<li><b>0</b>: megkülönböztetett jel (tankönyvben a<sub>j</sub>); <b>1, 2, …</b>: ismeretlen érték, a k jel a k. sorból indult (tankönyvben b<sub>kj</sub>).</li>' +
                                '<li>Egyesítéskor a csoport a „0” jelet tartja meg, ha van; különben a szövegként kisebbet (10 előbb jön, mint 2).</li>',
                            en: '<li><b>0</b>: the distinguished symbol (a<sub>j</sub> in textbooks); <b>1, 2, …</b>: unknown values, symbol k from row k (b<sub>kj</sub> in textbooks).</li>' +
                                '<li>Equating, a group keeps "0" when it has one; else the symbol smaller as text (10 comes before 2).</li>' },
    l_jelmagyarazat_html: { hu: '<li>Számozás: mint a program kimenetében, 0-tól: a „0. lépés után” táblázat a kimenet „{lepes0}” táblázata; ' +
                                'a csúszka értéke a lépés száma, bal vége (−1) a kezdeti táblázat.</li>' +
                                '<li>Egy lépés egy függőséget alkalmaz; egy menet minden függőséget egyszer, a bemenet sorrendjében. ' +
                                '{dontes}</li>' +
                                '<li><span class="minta valtozott">{minta}</span> a lépésben változott cella, áthúzva a régi jele; ' +
                                '<span class="minta cs0">r<sub>1</sub></span><span class="minta cs1">r<sub>3</sub></span> a bal oldalon egyező sorok, csoportonként egy szín; ' +
                                '<span class="minta bal">bal</span> a függőség bal oldalának oszlopai, <span class="minta jobb">jobb</span> a jobb oldaléi; ' +
                                '<span class="minta atnevezett">átnevezve</span> csoporton kívüli sor, amelyet az átnevezés ért; ' +
                                '<span class="minta nullas">csupa {nulla}</span> a veszteségmentességet mutató sor{tobb}.</li>',
                            en: '<li>Numbering: as in the program\'s output, from 0: the tableau "after step 0" is the output\'s "{lepes0}"; ' +
                                'the slider\'s value is the step\'s number, its left end (−1) the initial tableau.</li>' +
                                '<li>A step applies one dependency; a pass applies each once, in the input\'s order. ' +
                                '{dontes}</li>' +
                                '<li><span class="minta valtozott">{minta}</span> a cell the step changed, its old symbol struck; ' +
                                '<span class="minta cs0">r<sub>1</sub></span><span class="minta cs1">r<sub>3</sub></span> rows that agree on the left side, a colour per group; ' +
                                '<span class="minta bal">left</span> the columns of the dependency\'s left side, <span class="minta jobb">right</span> those of its right side; ' +
                                '<span class="minta atnevezett">renamed</span> a row outside every group that a renaming reached; ' +
                                '<span class="minta nullas">all {nulla}</span> the row that shows the decomposition lossless{tobb}.</li>' },
    l_dontes_menet: { hu: 'A program csak egy teljes menet végén dönt: veszteségmentes, ha egy sor csupa „{nulla}”; különben, ' +
                          'ha a menet semmit sem változtatott, nem az; egyébként újabb menet jön.',
                      en: 'The program decides only at the end of a whole pass: lossless when a row is all "{nulla}"; else, ' +
                          'not lossless when the pass changed nothing; otherwise another pass follows.' },
    l_dontes_tobb: { hu: 'Többértékű függőséggel a program attól a lépéstől dönt, amely után egy sor csupa „{nulla}”: veszteségmentes; ' +
                         'különben, ha egy menet semmit sem változtatott, nem az; egyébként újabb menet jön.',
                     en: 'With a multivalued dependency the program decides with the step after which a row is all "{nulla}": lossless; ' +
                         'else, not lossless when a pass changed nothing; otherwise another pass follows.' },
    l_jelmagyarazat_tobb_html: { hu: '; <span class="minta uj-sor">r<sub>5</sub></span> a lépésben új sor: egy többértékű függőség (X->>Y) két, ' +
                                     'X-en egyező sorából áll össze, X és Y az elsőből, a többi oszlop a másodikból',
                                 en: '; <span class="minta uj-sor">r<sub>5</sub></span> a row new in the step: a multivalued dependency (X->>Y) puts it together ' +
                                     'from two rows that agree on X, X and Y from the first, the other columns from the second' },
    l_bal_oldal: { hu: ', bal oldal', en: ', left side' },
    l_jobb_oldal: { hu: ', jobb oldal', en: ', right side' },
    l_oszlop_title: { hu: '{nev} ({c}. oszlop{mi})', en: '{nev} (column {c}{mi})' },
    l_uj_sor_title: { hu: 'új sor: r{elso} és r{masodik} alapján', en: 'new row: from r{elso} and r{masodik}' },
    l_csoport_title: { hu: '{n}. csoport', en: 'group {n}' },
    l_elotte: { hu: 'előtte: {jel}', en: 'before: {jel}' },
    l_folos_title: { hu: 'a fölös sor: az összekapcsolásban ott van, a táblázatban nincs',
                     en: 'the spurious row: the join has it, the tableau does not' },
    l_nezet: { hu: 'Nézet', en: 'View' },
    l_egyenkent: { hu: 'Egyenként', en: 'One by one' },
    l_mind: { hu: 'Minden lépés egyszerre', en: 'All steps at once' },
    l_jelmagyarazat: { hu: 'Jelmagyarázat', en: 'Legend' },
    l_elso: { hu: 'Első (Home)', en: 'First (Home)' },
    l_elozo: { hu: 'Előző (←)', en: 'Previous (←)' },
    l_kovetkezo: { hu: 'Következő (→)', en: 'Next (→)' },
    l_utolso: { hu: 'Utolsó (End)', en: 'Last (End)' },
    l_lepes: { hu: 'Lépés', en: 'Step' },
    l_mutasd: { hu: 'Mutasd', en: 'Show' },
    l_tabla: { hu: 'A lépés táblázata', en: 'The step\'s tableau' },
    l_csendesek_rejtve: { hu: 'A változás nélküli lépések elrejtése', en: 'Hide the steps that change nothing' },
    l_nyomtatas: { hu: 'Nyomtatás…', en: 'Print…' },
    l_kezdeti_ertek: { hu: 'kezdeti', en: 'initial' },
    l_kezdeti: { hu: 'Kezdeti táblázat', en: 'Initial tableau' },
    l_lepes_utan: { hu: '{k}. lépés után', en: 'After step {k}' },
    l_kimenetben: { hu: 'a program kimenetében', en: 'in the program\'s output' },
    l_kivul: { hu: '{n} változott cella nincs a látható részen.', en: 'Changed cells out of view: {n}.' },
    l_csendes_sor: { hu: '{lepesek} lépés után: nem változott semmi.', en: 'After step {lepesek}: nothing changed.' },
    l_csendes_sorok: { hu: '{lepesek} lépés után: nem változott semmi.', en: 'After steps {lepesek}: nothing changed.' },
    l_mind_korlat: { hu: 'Ez a nézet legfeljebb {korlat} cellát rajzol ki (egy táblázat itt {cellak} cella): {honnan}; ' +
                         'a többi az egyenkénti nézetben és a program kimenetében látható.',
                     en: 'This view draws at most {korlat} cells (a tableau here has {cellak}): {honnan}; ' +
                         'the rest is in the one-by-one view and in the program\'s output.' },
    l_egy_sem_fer: { hu: 'egy táblázat sem fér bele', en: 'not one tableau fits' },
    l_lepestol: { hu: '{k}. lépéstől kezdve nem', en: 'not from step {k} on' },
    l_szamformatum: { hu: 'hu-HU', en: 'en-GB' },

    // --- words the stylesheets show: oldal.js hands them over as custom properties ---
    css_bal: { hu: 'bal', en: 'left' },
    css_jobb: { hu: 'jobb', en: 'right' },
    css_elavult: { hu: 'A bemenet azóta módosult; ez a korábbi futás üzenete.',
                   en: 'The input has changed since; this is the message of an earlier run.' },
    css_modositva: { hu: ' (módosítva)', en: ' (modified)' },

    // --- the names of the files the page offers, in its language ---
    fajl_bemenet: { hu: 'bemenet.txt', en: 'input.txt' },
    fajl_jelentes: { hu: 'jelentes.txt', en: 'report.txt' },
    fajl_kimenet: { hu: 'kimenet.txt', en: 'transcript.txt' },
    fajl_felbontas: { hu: 'felbontas-{fajta}.txt', en: 'decomposition-{fajta}.txt' },
    fajl_valasz: { hu: 'valasz.txt', en: 'answer.txt' },
    fajl_feladat: { hu: 'feladat.txt', en: 'exercise.txt' },
    fajl_megoldas: { hu: 'megoldas.txt', en: 'key.txt' },
    fajl_moodle: { hu: 'veszt-feladatok.xml', en: 'veszt-questions.xml' },

    // --- the teacher's panel: an address that Moodle would misread (as --oldal refuses it) ---
    t_cim_kapcsos: { hu: 'A címben nem lehet kapcsos zárójel: a Moodle a { } közé írt részt válaszmezőnek olvasná minden kérdésben (helyettük %7B és %7D).',
                     en: 'The address cannot hold a brace: Moodle would read the part between { } as an answer field in every question (write %7B and %7D instead).' },


    // --- en_: an editor with nothing to test ---
    en_ures_itelet: { hu: 'Nincs mit vizsgálni', en: 'Nothing to test' },
    en_ures_bemenet: { hu: 'A bemenet üres: nincs mit vizsgálni. Írjon be részsémákat (soronként egyet), egy üres sort és ' +
                           'függőségeket, vagy nyisson meg egy fájlt.',
                       en: 'The input is empty: there is nothing to test. Type the sub-schemas (one a line), an empty line and ' +
                           'the dependencies, or open a file.' },

    // --- en_: on paper ---
    en_gy_papir_korlat: { hu: 'Papíron csak az utolsó táblázatok: az első {n} nem fér el (a letöltött válasz mindet tartalmazza).',
                          en: 'On paper only the last tableaus: the first {n} do not fit (the downloaded answer holds them all).' },
    en_p_felbontas: { hu: 'A vizsgált felbontás', en: 'The decomposition tested' },
  };

  // The keywords of the practice's answer file, in the page's language: not
  // words for a reader but the syntax that the grader (--ellenoriz) reads in
  // either language, so they stand as the console writes them.
  const FAJLSZAVAK = {
    hu: { igen: 'VESZTESEGMENTES', nem: 'NEM VESZTESEGMENTES', FUGGOSEGORZES: 'FUGGOSEGORZES',
          'NEM KOVETKEZIK': '  nem kovetkezik a vetuletekbol: ', KULCSOK: 'KULCSOK',
          'ELSODLEGES ATTRIBUTUMOK': 'ELSODLEGES ATTRIBUTUMOK', 'MINIMALIS FEDES': 'MINIMALIS FEDES', RESZSEMA: 'RESZSEMA' },
    en: { igen: 'LOSSLESS', nem: 'NOT LOSSLESS', FUGGOSEGORZES: 'DEPENDENCY PRESERVATION',
          'NEM KOVETKEZIK': '  not implied by the projections: ', KULCSOK: 'KEYS',
          'ELSODLEGES ATTRIBUTUMOK': 'PRIME ATTRIBUTES', 'MINIMALIS FEDES': 'MINIMAL COVER', RESZSEMA: 'SUB-SCHEMA' },
  };

  const NYELVEK = ['hu', 'en'];
  const TAROLO = 'veszt-nyelv';

  // The placeholders of a template, sorted ({az x} and {x?one|many} name x).
  const helyek = (minta) => [...minta.matchAll(/\{(?:[Aa]z )?(\w+)(?:\?[^{}]*)?\}/g)].map((m) => m[1])
    .filter((n, i, v) => v.indexOf(n) === i).sort();

  // The Hungarian article before a word or number as it is read out, as the
  // engine's catalogue chooses it (src/szoveg.cpp): "az 1.", "a 2.", "az A",
  // "a B", "az F", "a Neptun", "az Email", "az A->B", "a C->D".
  function nevelo(szo) {
    const s = String(szo).replace(/<[^>]*>/g, '').replace(/^["'({[„]+/, '').replace(/^--/, '');
    if (s === '') return 'a';
    const szam = /^\d+/.exec(s);
    if (szam) return s[0] === '5' || (s[0] === '1' && szam[0].length % 3 === 1) ? 'az' : 'a';
    const betu = (c) => c !== undefined && /\p{L}/u.test(c);
    const egyBetu = /[A-Za-z]/.test(s[0]) && !betu(s[1]);
    const mozaik = s.length >= 2 && s.length <= 4 && /^[A-Z]+$/.test(s);
    if (egyBetu || mozaik) return 'AEIOUFLMNRSXY'.includes(s[0].toUpperCase()) ? 'az' : 'a';
    return /^[aeiouáéíóöőúüűAEIOUÁÉÍÓÖŐÚÜŰ]/.test(s) ? 'az' : 'a';
  }

  // The text of kulcs in language ny, its placeholders filled from ertekek.
  // A missing key or value is left as it stands,
  // so that the fault shows where it is read.
  function kitolt(kulcs, ertekek = {}, ny = nyelv) {
    const sor = SZOVEGEK[kulcs];
    if (!sor) return kulcs;
    return sor[ny].replace(/\{(?:([Aa]z) )?(\w+)(?:\?([^|{}]*)\|([^{}]*))?\}/g, (m, az, nev, egy, tobb) => {
      if (!(nev in ertekek)) return m;
      const v = String(ertekek[nev]);
      if (egy !== undefined) return v === '1' ? egy : tobb;
      if (!az) return v;
      const a = nevelo(v);
      return (az === 'Az' ? a[0].toUpperCase() + a.slice(1) : a) + ' ' + v;
    });
  }

  // "hu" or "en" from a link's fragment ("#be=...&nyelv=en"), or null.
  function toredek_nyelve(toredek) {
    const m = /[#&]nyelv=(hu|en)(?:&|$)/.exec(toredek || '');
    return m ? m[1] : null;
  }

  // The remembered choice; a browser that keeps nothing (a file:// page in
  // some, a private window, storage turned off) remembers nothing.
  function tarolt() {
    try {
      const v = gyoker.localStorage && gyoker.localStorage.getItem(TAROLO);
      return NYELVEK.includes(v) ? v : null;
    } catch (_) {
      return null;
    }
  }
  function tarol(ny) {
    try {
      if (gyoker.localStorage) gyoker.localStorage.setItem(TAROLO, ny);
    } catch (_) { /* not remembered: the page still switches */ }
  }

  let nyelv = 'hu';
  const figyelok = [];

  // Sets the document's texts from the catalogue (all of them under gyoker_elem).
  function alkalmaz(hol = gyoker.document) {
    if (!hol) return;
    const d = gyoker.document;
    if (hol === d) {
      d.documentElement.lang = nyelv;
      d.title = kitolt('cim');
      for (const b of d.querySelectorAll('[data-nyelv-gomb]')) {
        b.setAttribute('aria-pressed', String(b.dataset.nyelvGomb === nyelv));
      }
    }
    for (const e of hol.querySelectorAll('[data-sz]')) e.textContent = kitolt(e.dataset.sz);
    for (const e of hol.querySelectorAll('[data-sz-html]')) e.innerHTML = kitolt(e.dataset.szHtml);
    for (const e of hol.querySelectorAll('[data-sz-title]')) {
      const [k, opcio] = e.dataset.szTitle.split(' ');
      e.title = kitolt(k, { opcio });
    }
    for (const e of hol.querySelectorAll('[data-sz-aria]')) e.setAttribute('aria-label', kitolt(e.dataset.szAria));
    for (const e of hol.querySelectorAll('[data-sz-placeholder]')) e.placeholder = kitolt(e.dataset.szPlaceholder);
  }

  // Switches the page to ny ("hu" or "en"): remembered, the document's texts
  // set, and every module told (which draws what it shows anew).
  function beallit(ny, { megjegyez = true } = {}) {
    if (!NYELVEK.includes(ny)) return;
    const valtozott = ny !== nyelv;
    nyelv = ny;
    if (megjegyez) tarol(ny);
    // The language in use chosen again: nothing to draw anew (the texts the
    // modules set, the verdict among them, stay as they are).
    if (!valtozott) return;
    alkalmaz();
    for (const f of figyelok) f(ny);
  }

  // The language at the start: the link's, else the remembered, else Hungarian.
  // A link's language is remembered as the switch's is: a student who opened
  // one English quiz link meets the English page at the next plain visit too.
  if (typeof location === 'object' && gyoker.document) {
    const linke = toredek_nyelve(location.hash);
    if (linke) tarol(linke);
    nyelv = linke || tarolt() || 'hu';
    alkalmaz();
    for (const b of gyoker.document.querySelectorAll('[data-nyelv-gomb]'))
      b.addEventListener('click', () => beallit(b.dataset.nyelvGomb));
    // A link followed on the open page may name another language.
    gyoker.addEventListener('hashchange', () => {
      const ny = toredek_nyelve(location.hash);
      if (ny) beallit(ny);
    });
  }

  const api = {
    SZOVEGEK,
    helyek,
    nevelo,
    sz: (kulcs, ertekek) => kitolt(kulcs, ertekek),
    kitolt,
    nyelv: () => nyelv,
    // The engine's name of the page's language.
    motorNyelv: () => (nyelv === 'en' ? 'angol' : 'magyar'),
    // What a link the page makes carries: the language when it is not the default.
    toldalek: () => (nyelv === 'hu' ? '' : '&nyelv=' + nyelv),
    toredek_nyelve,
    // The answer file's keyword for a field (its console Hungarian name) or
    // for the verdict ("igen", "nem"), in the page's language.
    fajlszo: (kulcs) => FAJLSZAVAK[nyelv][kulcs],
    beallit,
    alkalmaz,
    figyel: (f) => figyelok.push(f),
  };
  if (typeof module === 'object' && module.exports) module.exports = api;
  else gyoker.VesztSzovegek = api;
})(typeof self !== 'undefined' ? self : globalThis);
