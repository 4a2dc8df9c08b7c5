function [status, output, seconds] = nwtest_child(lines, varargin)
%NWTEST_CHILD Run Octave code in a child octave-cli under a memory cap, so that a call that fills
%   memory, crashes or hangs takes down only the child, never the test runner.
%   [status, output, seconds] = nwtest_child(lines, option, value, ...) runs the code lines (a
%   text or a cellstr, one line each) with the toolbox, its companions, the test plug-ins and
%   these helpers on the path, and gives the exit status, everything the child printed (stdout
%   and stderr) and the wall time. Options:
%     'AddressCap', bytes   the child's address-space limit (ulimit -v; default 4 GiB; Octave
%                           itself takes about 2.1 GiB of address space). Under AddressSanitizer,
%                           which reserves terabytes of address space, the cap is instead ASan's
%                           hard_rss_limit_mb of AddressCap - 2 GiB resident bytes.
%     'Cgroup', bytes       also run the child in a new memory cgroup with this limit, made
%                           under this process's own memory cgroup and removed afterwards; raises
%                           the error nwtest:nocgroup where no such cgroup can be made (not root,
%                           no memory controller, a cgroup v2 parent that holds processes).
%     'Interactive', true   run octave-cli -i reading the lines from a pipe, as a user at the
%                           prompt (a line stopped by Ctrl-C gives the prompt back and the next
%                           line runs); by default the lines run as a script, which stops at an
%                           error or interrupt.
%     'Timeout', seconds    kill the child after this long (default 300).
  opts = struct('AddressCap', 4 * 2^30, 'Cgroup', [], 'Interactive', false, 'Timeout', 300);
  for k = 1:2:numel(varargin)
    opts.(varargin{k}) = varargin{k + 1};
  end
  if ischar(lines)
    lines = {lines};
  end
  here = fileparts(mfilename('fullpath'));
  dirs = {fileparts(which('nwSurferScore')), fileparts(which('nwCoreProbe')), ...
          fileparts(which('nwNewNetwork')), here};
  work = tempname();
  mkdir(work);
  cgroup = '';
  unwind_protect
    script = fullfile(work, 'child_code.m');
    fid = fopen(script, 'w');
    fprintf(fid, '%s\n', lines{:});
    fclose(fid);
    octave = fullfile(OCTAVE_HOME(), 'bin', 'octave-cli');
    run = sprintf('%s --no-gui --norc --no-history --quiet --path %s', octave, ...
                  quote(strjoin(dirs, pathsep())));
    if opts.Interactive
      run = [run ' -i < ' quote(script)];
    else
      run = [run ' ' quote(script)];
    end
    setup = '';
    if isempty(strfind(getenv('LD_PRELOAD'), 'asan'))
      setup = sprintf('ulimit -v %d; ', floor(opts.AddressCap / 1024));
    else
      rss_mb = max(256, floor((opts.AddressCap - 2 * 2^30) / 2^20));
      setup = sprintf('export ASAN_OPTIONS="${ASAN_OPTIONS}:hard_rss_limit_mb=%d"; ', rss_mb);
    end
    if ~isempty(opts.Cgroup)
      cgroup = make_cgroup(opts.Cgroup);
      setup = [setup sprintf('echo $$ > %s; ', quote(fullfile(cgroup, 'cgroup.procs')))];
    end
    command = sprintf('timeout -s KILL %d bash -c %s 2>&1', ceil(opts.Timeout), ...
                      quote([setup 'exec ' run]));
    started = tic();
    [status, output] = system(command);
    seconds = toc(started);
  unwind_protect_cleanup
    if ~isempty(cgroup)
      remove_cgroup(cgroup);
    end
    confirm_recursive_rmdir(false, 'local');
    rmdir(work, 's');
  end_unwind_protect
end

function q = quote(text)
  q = ['''' strrep(text, '''', '''\''''') ''''];
end

% A new memory cgroup of the given limit below this process's own: cgroup v1's memory
% controller where it is mounted, else cgroup v2.
function folder = make_cgroup(limit)
  [~, whoami] = system('id -u');
  if str2double(whoami) ~= 0
    error('nwtest:nocgroup', 'making a memory cgroup needs root');
  end
  own = fileread('/proc/self/cgroup');
  v1 = regexp(own, '(?m)^\d+:[^:\n]*\<memory\>[^:\n]*:([^\n]*)$', 'tokens', 'once');
  v2 = regexp(own, '(?m)^0::([^\n]*)$', 'tokens', 'once');
  if ~isempty(v1) && exist('/sys/fs/cgroup/memory', 'dir')
    parent = ['/sys/fs/cgroup/memory' v1{1}];
    limit_file = 'memory.limit_in_bytes';
  elseif ~isempty(v2) && exist(['/sys/fs/cgroup' v2{1} '/cgroup.controllers'], 'file')
    parent = ['/sys/fs/cgroup' v2{1}];
    limit_file = 'memory.max';
  else
    error('nwtest:nocgroup', 'no memory cgroup controller is mounted');
  end
  folder = fullfile(parent, sprintf('nwtest-%d-%d', getpid(), randi(1e9)));
  [status, text] = system(sprintf('mkdir %s && echo %d > %s', folder, limit, fullfile(folder, limit_file)));
  if status ~= 0
    system(sprintf('rmdir %s 2>/dev/null', folder));
    error('nwtest:nocgroup', 'cannot make a memory cgroup under %s: %s', parent, strtrim(text));
  end
end

function remove_cgroup(folder)
  % the child has exited; its cgroup is empty and can go (retry while the kernel lets go of it)
  for attempt = 1:50
    if system(sprintf('rmdir %s 2>/dev/null', folder)) == 0 || ~exist(folder, 'dir')
      return;
    end
    pause(0.1);
  end
end
